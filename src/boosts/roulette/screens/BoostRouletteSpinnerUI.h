#pragma once

#include "boosts/roulette/BoostRouletteSettings.h"
#include "engine/core/Curve.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Animator;
}
class BoostRouletteUIEntryManager;

/// Turns the wheel at full speed until the player presses anywhere, then slows it down so that the slice which was
/// picked beforehand stops under the pointer.
class BoostRouletteSpinnerUI final : public Engine::Component {
public:
    /// The player has pressed to stop the wheel.
    Engine::Event<> OnTap;
    Engine::Event<> OnSpinEnd;

    /// Ignored during another spin. A hidden wheel stops at once.
    void Spin(const RouletteSlice& balance);
    /// Jumps to the stop.
    void EndSpin();

    bool Spinning() const { return spinRoutine.IsRunning(); }
    bool WaitingForTap() const { return waitingForTap; }
    /// The slice of the current or last spin.
    const RouletteSlice& ActiveBalance() const { return activeBalance; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Routine SpinRoutine();
    void TurnTo(float degrees);
    void UpdateHighlight();

    Engine::Ref<Engine::SceneObject> wheelCenter;
    Engine::Ref<BoostRouletteUIEntryManager> entryManager;
    /// Plays "Tick" when a sector comes under it.
    Engine::Ref<Engine::Animator> pointer;
    /// The share of the remaining turn that is done, over the progress of the slowing down.
    Engine::Curve decelerationCurve;
    int extraRotations = 3;
    /// How fast that progress grows at first.
    float speed = 0.5f;

    RouletteSlice activeBalance;
    float wheelAngle = 0;
    float stopAngle = 0;
    bool waitingForTap = false;
    UniqueCoroutine spinRoutine{*this};
};
