#pragma once

#include "engine/scene/Component.h"

namespace Engine {
struct Swipe;
}

/// A wish to hear of swipes. Its owner hands it to KestFingerScript for as long as it wants them.
struct SwipeGesture {
    /// Whether a swipe that turns on its way does not count.
    bool failOnDirectionChange = false;
    /// Raised when the finger lifts, with how far it went in pixels.
    Engine::Event<Engine::Vec2> OnEnded{};
};

/// The session's swipe dispatcher. While the universe map is open, a touch that begins on the HUD starts no swipe.
class KestFingerScript final : public Engine::Component {
public:
    /// Null outside a session.
    static Engine::Ref<KestFingerScript> Instance() { return instance; }

    /// The gesture must be a member of the owner.
    void AddGesture(Engine::Component& owner, SwipeGesture& gesture);
    void RemoveGesture(const Engine::Component& owner);

private:
    void OnCreate() override;
    void Tick() override;
    void HandleSwipe(const Engine::Swipe& swipe);

    inline static Engine::Ref<KestFingerScript> instance;
    /// Carries the distance, and whether the finger changed direction.
    Engine::Event<Engine::Vec2, bool> OnSwipe;
    /// The side towards which the finger is going, once it has set off.
    std::optional<Engine::Vec2> heading;
    bool hasTurned = false;
};
