#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

/// A panel that slides across the screen, so that the caller can swap what lies behind it unseen.
class UITransition final : public Engine::Component {
public:
    bool TransitionInProgress() const { return transitionRoutine.IsRunning(); }
    /// Replaces a slide in progress. Under an inactive parent nothing happens, and the callback is not called.
    void Transition(bool movingRight, std::function<void()> onMidTransitionCallback);

    Engine::Vec3 GetDestination(bool movingRight) const { return {(movingRight ? 2 : -2) * width, 0, 0}; }
    Engine::Vec3 GetOrigin(bool movingRight) const { return GetDestination(!movingRight); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    Engine::Routine Slide(bool movingRight, std::function<void()> onMidTransitionCallback);
    Engine::Routine MoveTo(Engine::Vec3 target);

    float speed = 4;
    float width = 0;
    UniqueCoroutine transitionRoutine{*this};
};
