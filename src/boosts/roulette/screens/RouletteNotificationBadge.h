#pragma once

#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Engine
class BaseBoostRouletteUI;
class BaseRoulette;

/// The HUD's way to the roulette. It is gone during the cooldown; otherwise it rests dimmed at the screen's edge, and
/// slides out now and then to show its text.
class RouletteNotificationBadge final : public Engine::Component {
public:
    static constexpr float SHRINK_ALPHA = 0.3f;

    /// These two are raised when the move is over.
    Engine::Event<> OnBadgeExpand;
    Engine::Event<> OnBadgeShrink;

    /// These two stop the cycle, which stays off until the badge is shown again or the roulette's state changes.
    void ForceExpand() { tweenRoutine.Start(ExpandRoutine()); }
    void ForceShrink() { tweenRoutine.Start(ShrinkRoutine()); }
    /// Takes the resting look at once.
    void Shrink();

    Engine::Ref<Engine::Button> Button() const { return button; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { tweenRoutine.Stop(); }

    void Initialize();
    void EvaluateState();
    Engine::Routine ExpandShrinkRoutine();
    Engine::Routine ExpandRoutine();
    Engine::Routine ShrinkRoutine();
    Engine::Routine FadeTo(float alpha);
    Engine::Routine SlideTo(float x);

    Engine::Ref<Engine::Button> button;
    /// Slides out by the text's width.
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::RectTransform> textPosition;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Animator> animator;

    Engine::Ref<BaseRoulette> roulette;
    Engine::Ref<BaseBoostRouletteUI> rouletteUI;
    bool waitedInitialCooldown = false;
    UniqueCoroutine tweenRoutine{*this};
};
