#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameClock.h"
#include "foundation/routines/UniqueCoroutine.h"

class SuperWorker;
class SuperWorkerItemReference;

/// Times one leader's boost and the cooldown after it. The state follows from two saved times and the clock, so it
/// runs on while the game is closed; the routines only deliver the events. The work areas apply the effects.
class SuperWorkerBoostManager {
public:
    Engine::Event<> OnBoostTriggered;
    /// Also raised when a running boost is picked up again.
    Engine::Event<> OnBoostStart;
    Engine::Event<> OnBoostEnd;
    Engine::Event<> OnCooldownStart;
    Engine::Event<> OnCooldownEnd;

    /// Waits for the wall clock in steps of at most a second, and tells the time left before each. The time is read at
    /// each step, as it can move when the clock does.
    static Engine::Routine WaitUntil(std::function<Engine::DateTime()> time,
                                     std::function<void(double)> onStep = nullptr);

    SuperWorkerBoostManager(const SuperWorker& owner, SuperWorkerItemReference& savedState);

    /// The boost ends within one duration from now, and the rest within one cooldown after that: a saved end further
    /// ahead, as from a balance that shortened them, is held there (see GameClock::Hold).
    Engine::DateTime BoostEndTime() const;
    Engine::DateTime CooldownEndTime() const;
    bool BoostActive() const { return BoostEndTime() > Engine::DateTime::UtcNow(); }
    /// Not yet at the very moment that the cooldown ends.
    bool BoostAvailable() const { return CooldownEndTime() < Engine::DateTime::UtcNow(); }

    /// Does nothing unless the boost is available.
    void TriggerBoost(Engine::DateTime triggerTime = Engine::DateTime::UtcNow());
    void SetRemainingDuration(float timeLeft);
    void ResetCooldown();

    void OnStartInSpaceCenter();
    /// Raises the start of whichever phase the clock says it is, and waits for its end.
    void EvaluateBoost();

private:
    void EndBoostAt(Engine::DateTime time);
    /// How long a boost runs, the first part of a trigger's timers.
    Engine::TimeSpan BoostLength() const;
    Engine::Routine RunBoost();
    Engine::Routine RunCooldown();

    const SuperWorker& superWorker;
    SuperWorkerItemReference& model;
    UniqueCoroutine boostRoutine;
    UniqueCoroutine cooldownRoutine;
};
