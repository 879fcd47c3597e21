#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

class ContinuousFillBarUI;

/// One target of the launch minigame. Tapped full within its life it pays star credits; either way it is resolved
/// exactly once, and then plays itself out.
class MinigameCollectible final : public Engine::Component {
public:
    static constexpr int MINIMUM_TAPS = 7;
    static constexpr int MAXIMUM_TAPS = 12;
    static constexpr float LIFE_TIME_SECONDS = 3;

    /// Says whether the target was completed.
    Engine::Event<bool> OnCollectibleExpired;

    /// Takes a random place in an area.
    void Setup(const Engine::RectTransform& area, int starCredits);
    bool WasTapped() const { return currentTaps > 0; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override;

    void ClickCollectible();
    void ShowTaps();
    Engine::Routine Resolve(bool completed);
    void RaiseCollectibleExpired(bool completed);
    void PayReward();

    Engine::Ref<Engine::SceneObject> tapText;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<ContinuousFillBarUI> progress;
    int currentTaps = 0;
    int targetTaps = MAXIMUM_TAPS;
    int reward = 0;
    /// Counts up.
    float timeToLive = 0;
    bool expired = false;
};
