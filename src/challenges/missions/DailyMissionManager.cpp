/*
 * Connects the saved mission slots to the running game. Initialize fills the slots and gives each
 * unfinished mission a tracker, whose progress comes back through HandleProgressUpdate. Claims and
 * replacements change the slots first, then the trackers, and then raise their events. A routine
 * polls the cooldown dates and, once the earliest has passed, runs the same filling step again,
 * which in turn starts the next wait.
 */
#include "challenges/missions/DailyMissionManager.h"

#include "app/GameSession.h"
#include "challenges/ChallengeCenter.h"
#include "challenges/missions/DailyMissionDatabases.h"
#include "challenges/screens/ChallengeCenterUI.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/Yielder.h"
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "production/Player.h"
#include "production/wallets/Currency.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"
#include "store/piggybank/PiggyBankManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/DetailedConfirmationPopup.h"

namespace {

void PayReward(const DefinedDailyMission& mission) {
    Player& player = GameSession::Current()->Player();
    player.HardCurrencyWallet().Earn(mission.hardCurrencyReward, CurrencyEarnSource::DailyMission);
    player.PiggyBank().Earn(mission.hardCurrencyReward);
    // A reward without hard currency still passes through both Earn calls, but shows no currency
    // feedback.
    if (mission.hardCurrencyReward > 0) {
        ItemEarnedFeedback::Current().ShowCurrency(Currency(mission.hardCurrencyReward, CurrencyType::Hard));
    }
    // Each entry is worth one item, so an id listed twice is added and shown twice.
    for (const std::string& itemId : mission.rewardIds) {
        player.Inventory().Add(CatalogDatabase::Instance().GetCatalogItem(itemId), 1);
        ItemEarnedFeedback::Current().ShowCatalogItem(itemId, 1);
        AnalyticsManager::ItemEarned(itemId, ItemSource::DailyMission);
    }
}

} // namespace

void DailyMissionManager::Initialize() {
    Engine::Event<>& firstVisit = GameSession::Current()->ChallengeCenter()->OnChallengeCenterFirstVisit;
    // Initialize is its own handler for the first visit and may also be called again, so the old
    // subscription goes first to keep it from being registered twice.
    firstVisit.RemoveAll(this);
    if (missions.HasVisitedMissionCenter()) {
        InitializeMissions();
    } else {
        firstVisit.Add(this, &DailyMissionManager::Initialize);
    }
}

void DailyMissionManager::Dispose() {
    cooldownRoutine.Stop();
    missionEventListeners.clear();
}

void DailyMissionManager::HandleProgressUpdate(const MissionProgress& progress) {
    if (progress.IsComplete()) {
        // Stopped before the events go out, so that a finished mission counts no further. The id
        // is read from the progress argument, which does not depend on the tracker.
        StopMission(progress.missionInstanceId);
    }
    OnMissionProgressUpdate.Raise(progress);
    if (progress.IsComplete()) {
        OnMissionComplete.Raise(progress.missionInstanceId);
    }
}

void DailyMissionManager::ClaimMissionReward(std::string_view missionInstanceId) {
    // Throws for an unknown id before anything is paid. The shared pointer keeps the record alive
    // for the steps below, after the slot has let go of it.
    const auto mission = missions.GetDailyMissionByInstanceId(missionInstanceId);
    // The claim drops a date that has passed since the last poll, which would then never hear of it.
    const bool isSlotDue = !CooldownDates().empty() && !missions.HasActiveCooldown();

    PayReward(*mission);
    missions.ClaimMissionReward(mission->missionInstanceId);
    StopMission(mission->missionInstanceId);
    OnMissionRewardClaimed.Raise(mission->missionInstanceId);
    AnalyticsManager::ClaimDailyMission(mission->missionId, mission->startDate);

    if (isSlotDue) {
        // This also starts the routine again, through InitializeMissions, for the date that the
        // claim has just added.
        FinishCooldown();
    } else {
        StartEvaluteCooldownRoutine();
    }
}

void DailyMissionManager::ReplaceMission(const std::string& missionInstanceId) {
    // The price is fixed here and carried into the callback, so the player pays what the popup
    // showed even if the setting or the free replacement changes meanwhile.
    const int cost = missions.HasFreeReplace() ? 0 : RemoteSettings::PlayerMissions::ReplaceCost.Value();
    GameSession::Current()->ChallengeCenter()->ChallengeCenterUI()->ReplaceMissionPopup()->Setup(
        missions.GetDailyMissionByInstanceId(missionInstanceId)->Mission().MissionName(),
        Engine::WhileAlive(this, [this, missionInstanceId, cost] { ConfirmReplaceMission(missionInstanceId, cost); }),
        Currency(cost, CurrencyType::Hard));
}

void DailyMissionManager::ConfirmReplaceMission(const std::string& missionInstanceId, int cost) {
    const bool isActive =
        std::ranges::count(missions.DailyMissions(), missionInstanceId, &DefinedDailyMission::missionInstanceId) > 0;
    // The popup may be answered after the mission has gone, so activity is tested first: Spend is
    // then not reached and nothing is charged.
    if (!isActive || !GameSession::Current()->Player().HardCurrencyWallet().Spend(cost)) {
        return;
    }
    // Must be fetched before the replacement, after which the old id is no longer found. The old
    // record is still needed for the event and the analytics.
    const auto oldMission = missions.GetDailyMissionByInstanceId(missionInstanceId);
    const auto newMission = missions.GetDailyMissionByInstanceId(missions.ReplaceMission(missionInstanceId));
    StopMission(oldMission->missionInstanceId);
    StartMission(newMission);
    OnMissionReplaced.Raise(oldMission->missionInstanceId, newMission->missionInstanceId);
    AnalyticsManager::ReplaceDailyMission(oldMission->missionId, oldMission->ProgressRatio(), newMission->missionId,
                                          cost);
}

void DailyMissionManager::StartEvaluteCooldownRoutine() {
    // With no dates the routine would end at once, and FinishCooldown would lead straight back
    // here, round and round.
    if (!CooldownDates().empty()) {
        cooldownRoutine.Setup(CoroutineRunner::Instance());
        cooldownRoutine.Start(EvaluateCooldown());
    }
}

void DailyMissionManager::InitializeMissions() {
    if (GameSession::Current()->Tutorial()->IsStepComplete(TutorialSequenceId::Dynamic,
                                                           TutorialStepId::MissionCenter)) {
        // More slots than the tables can fill, which a remote value can ask for, must not keep the game from starting.
        Engine::Guard("DailyMissionManager", [this] { missions.FillMissions(); });
    } else {
        // This fill throws out the active missions, so their trackers go too.
        missionEventListeners.clear();
        missions.FillMissionsTutorial();
    }
    for (const auto& mission : missions.DailyMissions()) {
        StartMission(mission);
    }
    StartEvaluteCooldownRoutine();
}

void DailyMissionManager::StartMission(const std::shared_ptr<DefinedDailyMission>& mission) {
    // A complete mission only waits for its claim. One already tracked is skipped because this
    // runs again after each cooldown, and a second tracker would count every event twice.
    if (mission->IsComplete() || missionEventListeners.contains(mission->missionInstanceId)) {
        return;
    }
    auto tracker = std::make_shared<DailyMissionEvent>(mission);
    tracker->OnUpdateProgress.Add(this, &DailyMissionManager::HandleProgressUpdate);
    missionEventListeners.emplace(mission->missionInstanceId, std::move(tracker));
}

void DailyMissionManager::StopMission(const std::string& missionInstanceId) {
    missionEventListeners.erase(missionInstanceId);
}

Engine::Routine DailyMissionManager::EvaluateCooldown() {
    // The dates are read anew at each poll, so clearing the cooldowns ends the wait within about a
    // second.
    while (missions.HasActiveCooldown()) {
        co_await Yielder::WaitOneSecond;
    }
    // Starts a new wait on the same cooldownRoutine if dates remain, so it has to stay the last
    // step.
    FinishCooldown();
}

void DailyMissionManager::FinishCooldown() {
    InitializeMissions();
    OnCooldownFinished.Raise();
}
