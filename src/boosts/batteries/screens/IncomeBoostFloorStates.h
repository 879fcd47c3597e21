#pragma once

#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Image;
class Label;
class ParticleSystem;
} // namespace Engine

/// One look of the battery floor.
class IncomeBoostFloorState : public Engine::Component {
public:
    /// A hidden state catches up when it is shown.
    void Refresh();

protected:
    void OnActivate() override { Setup(); }
    virtual void Setup() = 0;
};

/// The total multiplier, the time until the next boost ends, and the icons of the running boosts in turn.
class IncomeBoostFloorStateActive final : public IncomeBoostFloorState {
private:
    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override;
    void Setup() override;

    Engine::Routine TimerRoutine();
    Engine::Routine CarouselRoutine();
    Engine::Routine MoveRoutine(float fromX, float toX);
    void UpdateBoostSprite(const std::string& boostId);

    Engine::Ref<Engine::Label> multiplierText;
    Engine::Ref<Engine::Label> durationText;
    Engine::Ref<Engine::SceneObject> boostIconContainer;
    Engine::Ref<Engine::ParticleSystem> boostParticles;
    /// How far to the side an icon starts and ends, in the canvas's units.
    float slideDistance = 0;

    UniqueCoroutine timerRoutine{*this};
    UniqueCoroutine boostCarouselRoutine{*this};
};

/// An empty battery that blinks for attention.
class IncomeBoostFloorStateInactive final : public IncomeBoostFloorState {
private:
    void Describe(Engine::Fields& fields) override;
    void Setup() override;

    Engine::Routine BlinkRoutine();

    Engine::Ref<Engine::Image> inactiveBoostIcon;
    UniqueCoroutine blinkRoutine{*this};
};
