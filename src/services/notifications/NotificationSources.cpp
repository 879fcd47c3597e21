/*
 * Works out, from the current game session, which reminders are due and how long each has to wait.
 * Every source is tied to a tutorial step and gives nothing until that is complete. The rocket
 * source looks through the hangars for the shortest wait, while the others pass a cooldown or a
 * fixed day to After. ScheduleAll reaches them through NotificationSources, and the scheduler may
 * still lengthen the waits.
 */
#include "services/notifications/NotificationSources.h"

#include "app/GameSession.h"
#include "boosts/roulette/BoostRoulette.h"
#include "challenges/missions/DailyMissionManager.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "persistence/GameSessionModel.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "production/hangar/HangarModifiersManager.h"
#include "rewards/Rewards.h"
#include "rewards/idle/HangarIdleRewardManager.h"
#include "store/batteries/IncomeBoostOfferRotation.h"
#include "tutorial/TutorialManager.h"

using Engine::TimeSpan;

namespace {

using enum LocalNotificationType;
using TutorialSequenceId::Dynamic;
using TutorialSequenceId::Main;
using Notification = std::optional<LocalNotificationInfo>;

// Needs a current session, which ScheduleAll checks before it calls a source.
bool CanNotify(TutorialSequenceId sequence, TutorialStepId step) {
    return GameSession::Current()->Tutorial()->IsStepComplete(sequence, step);
}

TimeSpan GetSafeTimeSpan(TimeSpan span) {
    return std::clamp(span, TimeSpan(), TimeSpan::FromDays(365));
}

/// Nothing when the hangar earns nothing.
std::optional<TimeSpan> GetTimeToGoal(const GameInfo& hangar, const Number& progress, const Number& goal) {
    const Number rate = HangarIdleRewardManager::GetIdleRewardPerSecond(hangar);
    // Must come before the division below, which has the rate as its divisor.
    if (rate == Number::Zero) {
        return std::nullopt;
    }
    // With progress 40, goal 100 and a rate of 2 per second the wait is 30 s. Progress past the
    // goal gives a negative span, which the clamp turns into zero.
    return GetSafeTimeSpan(TimeSpan::FromSeconds(((goal - progress) / rate).ToDouble()));
}

Notification GetTimeToBuildRocket(HangarId id) {
    GameSession& session = *GameSession::Current();
    const GameInfo& hangar = *session.GameInfoCache().Get(id);
    // The state is checked before the rocket build objective is read further down.
    if (!hangar.HasVisitedHangar() ||
        hangar.CurrentObjective()->state != ObjectiveStateEnum::RocketBuildObjectiveState) {
        return std::nullopt;
    }
    const GameBalance& balance = *BalanceDatabase::Instance().GetGameBalance(id, hangar.RealLevel());
    const RocketBuildObjective& build = *hangar.CurrentRocketBuildObjective();
    const auto toBuild = GetTimeToGoal(
        hangar, build.current, balance.GetScienceGoal(hangar.ModifiersManager(), session.GlobalHangarModifiers()));
    if (!IsPayloadState(build.state)) {
        // Before the payload state only the science goal counts, and a hangar without income gives
        // no reminder.
        return toBuild ? Notification({*toBuild, BuildFinished}) : std::nullopt;
    }
    const auto toPay = GetTimeToGoal(hangar, session.Player().SoftCurrencyWallet().Current(),
                                     balance.GetUnlockCost(hangar.ModifiersManager(), session.GlobalHangarModifiers()));
    // Science and payment are counted one after the other: 2 h and 3 h give 5 h. The sum is
    // clamped again, as two waits of 365 days would make 730.
    return LocalNotificationInfo{GetSafeTimeSpan(toBuild.value_or(TimeSpan()) + toPay.value_or(TimeSpan())),
                                 MissingPayload};
}

Notification RocketBuildProgressNotification() {
    if (!CanNotify(Main, TutorialStepId::FirstPlanetProgress)) {
        return std::nullopt;
    }
    // The hangars compete for a single reminder, which may be of either kind; on a tie the first
    // one stays.
    Notification earliest;
    for (const HangarId id : GameSession::Current()->AvailableHangars()) {
        if (const Notification next = GetTimeToBuildRocket(id);
            next && (!earliest || next->timeToNotify < earliest->timeToNotify)) {
            earliest = next;
        }
    }
    return earliest;
}

// Callers work out the delay before the step is checked here, so the getters they use must work
// while the step is still open.
Notification After(TutorialSequenceId sequence, TutorialStepId step, LocalNotificationType type, TimeSpan delay) {
    return CanNotify(sequence, step) ? Notification({GetSafeTimeSpan(delay), type}) : std::nullopt;
}

Notification BoostRouletteNotification() {
    return After(Dynamic, TutorialStepId::GearOfFortune, AdBoostReady,
                 GameSession::Current()->BoostRoulette().RemainingCooldown());
}

Notification DailyRewardLocalNotification() {
    return After(Main, TutorialStepId::NewLeaderUnlocked, DailyRewardReady,
                 GameSession::Current()->Player().Rewards().DailyRewardTimeLeft());
}

Notification DailyMissionNotification() {
    return After(Dynamic, TutorialStepId::MissionCenter, DailyMissionReady,
                 GameSession::Current()->DailyMissionManager().CooldownRemaining());
}

Notification BatteriesAvailableNotification() {
    return After(Main, TutorialStepId::UseBattery, BatteriesAvailable,
                 IncomeBoostOfferRotation::TimeLeft(GameSession::Current()->Model().offersModel.incomeBoostOfferModel));
}

Notification DailyReminderNotification() {
    return After(Main, TutorialStepId::FirstPlanetProgress, DailyReturnNotification, TimeSpan::FromDays(1));
}

// The order counts: ScheduleAll goes through it from the front, and the time given to each
// reminder is passed to the scheduler when it places the later ones.
constexpr NotificationSource Sources[] = {RocketBuildProgressNotification, BoostRouletteNotification,
                                          DailyRewardLocalNotification,    DailyMissionNotification,
                                          BatteriesAvailableNotification,  DailyReminderNotification};

} // namespace

std::span<const NotificationSource> NotificationSources() {
    return Sources;
}
