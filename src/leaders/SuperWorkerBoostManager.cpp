/*
 * Derives the phase of a boost from two saved end times and the clock. A trigger writes both
 * times, and EvaluateBoost() then starts the routine for the current phase. When the boost routine
 * has waited out its end, it evaluates again, which normally leads into the cooldown. The owner
 * and its saved state are held by reference and must outlive this object.
 */
#include "leaders/SuperWorkerBoostManager.h"

#include "app/GameSession.h"
#include "engine/core/GameClock.h"
#include "foundation/routines/CoroutineRunner.h"
#include "gamedata/leaders/SuperWorkerBalance.h"
#include "leaders/SuperWorker.h"

using Engine::DateTime;

namespace {

/// A saved end further ahead than its length from now is held there, and saved so.
DateTime Held(std::int64_t saved, Engine::TimeSpan length, const std::function<void(std::int64_t)>& save) {
    DateTime end = DateTime::FromBinary(saved);
    // Saving only on a difference keeps ordinary reads, such as those at each step of a wait, from
    // writing to the item.
    if (Engine::GameClock::Hold(end, length).ToBinary() != saved) {
        save(end.ToBinary());
    }
    return end;
}

} // namespace

// The functions are taken by value so that the coroutine keeps its own copies while it is
// suspended.
Engine::Routine SuperWorkerBoostManager::WaitUntil(std::function<DateTime()> time, std::function<void(double)> onStep) {
    double secondsLeft = 0;
    do {
        secondsLeft = (time() - DateTime::UtcNow()).TotalSeconds();
        if (onStep) {
            onStep(secondsLeft);
        }
        // With 2.5 seconds left, the waits are about 1, 1 and 0.5. A last pass then reports zero
        // or less to onStep, waits for 0 and ends the loop.
        co_await Engine::Seconds(static_cast<float>(std::clamp(secondsLeft, 0.0, 1.0)));
    } while (secondsLeft > 0);
}

SuperWorkerBoostManager::SuperWorkerBoostManager(const SuperWorker& owner, SuperWorkerItemReference& savedState)
    : superWorker(owner), model(savedState), boostRoutine(*GameSession::Current()->CoroutineRunner()),
      cooldownRoutine(*GameSession::Current()->CoroutineRunner()) {}

DateTime SuperWorkerBoostManager::BoostEndTime() const {
    return Held(model.BoostEndTime(), BoostLength(), [this](std::int64_t end) { model.SetBoostEndTime(end); });
}

DateTime SuperWorkerBoostManager::CooldownEndTime() const {
    const Engine::TimeSpan cooldown = superWorker.IsDefault()
                                          ? Engine::TimeSpan{}
                                          : Engine::TimeSpan::FromSeconds(superWorker.Balance().AbilityCooldown());
    // The limit includes the boost, because the cooldown follows it. With a boost of 60 seconds
    // and a cooldown of 300, the end lies 360 seconds ahead right after a trigger, and a limit of
    // 300 would cut it short.
    return Held(model.CooldownEndTime(), BoostLength() + cooldown,
                [this](std::int64_t end) { model.SetCooldownEndTime(end); });
}

Engine::TimeSpan SuperWorkerBoostManager::BoostLength() const {
    return superWorker.IsDefault() ? Engine::TimeSpan{}
                                   : Engine::TimeSpan::FromSeconds(superWorker.Balance().AbilityDuration());
}

void SuperWorkerBoostManager::TriggerBoost(DateTime triggerTime) {
    // The cooldown end lies after the boost end, so this one check also refuses a trigger during a
    // running boost.
    if (!BoostAvailable()) {
        return;
    }
    EndBoostAt(triggerTime.AddSeconds(superWorker.Balance().AbilityDuration()));
    OnBoostTriggered.Raise();
    EvaluateBoost();
}

void SuperWorkerBoostManager::SetRemainingDuration(float timeLeft) {
    // This moves the cooldown along with the boost, and does so whether or not the boost was
    // available. With a time of 0 the boost is over at once and a full cooldown begins.
    EndBoostAt(DateTime::UtcNow().AddSeconds(timeLeft));
    EvaluateBoost();
}

void SuperWorkerBoostManager::ResetCooldown() {
    // Left running, the routine would notice the new end by itself and raise OnCooldownEnd a
    // second time.
    cooldownRoutine.Stop();
    // A tick behind the clock, so that the boost is ready at once and the button that hears of it shows so.
    model.SetCooldownEndTime((DateTime::UtcNow() - Engine::TimeSpan{1}).ToBinary());
    OnCooldownEnd.Raise();
}

void SuperWorkerBoostManager::OnStartInSpaceCenter() {
    if (!superWorker.IsDefault()) {
        EvaluateBoost();
    }
}

void SuperWorkerBoostManager::EvaluateBoost() {
    if (BoostActive()) {
        boostRoutine.Start(RunBoost());
    } else {
        // A leader whose cooldown is long over comes here too. It raises OnCooldownStart, and
        // OnCooldownEnd follows after a single wait of 0, so listeners still learn that the boost
        // is ready.
        cooldownRoutine.Start(RunCooldown());
    }
}

void SuperWorkerBoostManager::EndBoostAt(DateTime time) {
    model.SetBoostEndTime(time.ToBinary());
    model.SetCooldownEndTime(time.AddSeconds(superWorker.Balance().AbilityCooldown()).ToBinary());
}

Engine::Routine SuperWorkerBoostManager::RunBoost() {
    OnBoostStart.Raise();
    co_await WaitUntil([this] { return BoostEndTime(); });
    OnBoostEnd.Raise();
    EvaluateBoost();
}

Engine::Routine SuperWorkerBoostManager::RunCooldown() {
    OnCooldownStart.Raise();
    co_await WaitUntil([this] { return CooldownEndTime(); });
    OnCooldownEnd.Raise();
}
