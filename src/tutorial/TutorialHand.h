#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

/// The hand that points at what to tap: a widget on any canvas, or a collider in the world. It follows its target,
/// turns so that it stays on the screen, and keeps out of sight while the target is hidden or covered. A tap at its
/// fingertip reaches the target. One hand shows at a time: while two could, the one that was told first.
class TutorialHand final : public Engine::Component {
public:
    /// Whether any hand points at something, shown or not.
    static bool AnyPoints();

    void PointAt(const Engine::Component& newTarget);
    /// Also keeps every touch from the rest of the screen, but only while the hand shows: whatever covers the target
    /// can always be closed.
    void InsistOn(const Engine::Component& newTarget);
    void Hide() { target = nullptr; }

    /// Null while it points at nothing.
    Engine::Ref<Engine::SceneObject> Target() const { return target; }
    bool IsShown() const { return pointer->IsActiveInHierarchy(); }
    /// Where the fingertip taps and where it draws back to between taps, in screen pixels, while the hand shows; a
    /// touch at either reaches the target.
    std::vector<Engine::Vec2> FingertipStroke() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnRemove() override;
    void LateTick() override;
    /// Where the target shows with nothing over its middle, if it does.
    std::optional<Engine::Rect> SeenArea() const;
    /// Whether a hand told before this one shows.
    bool GivesWay() const;
    /// Off the middle of the target towards the wrist, so that a caption stays readable, but no further than a touch
    /// there still reaches the target.
    Engine::Vec2 Fingertip(const Engine::Rect& area, Engine::Vec2 towardsWrist) const;

    /// Its origin is the fingertip, and it points up.
    Engine::Ref<Engine::SceneObject> pointer;
    /// The hole in the wall that stops touches.
    Engine::Ref<Engine::RectTransform> blocker;
    /// How far the glove draws back between taps, in design pixels, as its animation moves it.
    float stroke = 0;
    /// The same on the screen, as the hand is turned now.
    Engine::Vec2 drawBack{0};

    Engine::Ref<Engine::SceneObject> target;
    bool insists = false;
    /// Counts the hands told where to point, so that the one told first shows.
    std::uint64_t toldAt = 0;
};
