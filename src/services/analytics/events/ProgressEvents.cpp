/*
 * Reports the player's progress: mission states, the tutorial, research, leaders and the regular
 * summary. PlayerProgression is the widest of these: it gathers its parameters, tells Facebook,
 * sends the summary and then has the two inventory functions send events of their own. Several
 * event names carry a version suffix that the function names lack, so search for the text and not
 * for the function when following an event.
 */
#include "app/ApplicationSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "inventory/Inventory.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "leaders/SuperWorkerView.h"
#include "missions/objectives/ObjectiveStateEnum.h"
#include "persistence/GameSessionModel.h"
#include "production/Player.h"
#include "research/ActiveResearch.h"
#include "services/analytics/events/EventContext.h"
#include "services/analytics/providers/FacebookManager.h"
#include "services/analytics/providers/FirebaseAnalyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "tutorial/TutorialManager.h"

using namespace EventContext;

namespace AnalyticsManager {
namespace {

// Takes one list of the leaders and runs a separate count over it for each parameter. The groups
// overlap: an unlocked leader with a hangar and enough cards is counted in three of them.
void PlayerLeadersInventory() {
    Report("PlayerLeadersInventoryV2", []() -> AnalyticsParameters {
        const auto leaders = GameSession::Current()->SuperWorkerManager().AllSuperWorkers();
        const auto count = [&](auto matches) { return std::ranges::count_if(leaders, matches); };
        const auto atLevels = [&](int from, int to) {
            // Both ends are included, so the ranges below meet without overlap: level 3 falls in
            // the first and level 4 in the second. A level above 10 would be in none of them.
            return count([=](const SuperWorker* leader) { return leader->Level() >= from && leader->Level() <= to; });
        };
        return {{"total_unlocked_leaders", count([](const SuperWorker* leader) { return leader->Unlocked(); })},
                {"total_assigned_leaders",
                 count([](const SuperWorker* leader) { return leader->CurrentHangar() != HangarId::Invalid; })},
                {"total_obtainable_leaders",
                 count([](const SuperWorker* leader) { return !SuperWorkerView::IsUnavailable(*leader); })},
                {"total_collected_cards", Statistics().SuperWorkerCardsObtained()},
                {"total_ready_to_level_up", count([](const SuperWorker* leader) {
                     // Reaching the goal exactly is enough: 5 cards of 5 counts, 4 of 5 does not.
                     return leader->CurrentCardAmount() >= leader->GoalCardAmount();
                 })},
                {"leaders_lvl_0_to_3", atLevels(0, 3)},
                {"leaders_lvl_4_to_6", atLevels(4, 6)},
                {"leaders_lvl_7_to_10", atLevels(7, 10)}};
    });
}

void PlayerBoostsInventory() {
    Report("PlayerBoostsInventoryV2", []() -> AnalyticsParameters {
        // Two boosts run through the same manager but are not counted as batteries. With both of
        // them and one other boost active, active_local is 1.
        const auto isBattery = [](const auto& boost) {
            return boost->id != IncomeBoostCatalog::LaikaBoost && boost->id != IncomeBoostCatalog::RouletteBoost;
        };
        // The two numbers have different origins: the first is the size of the inventory's boost
        // list, unfiltered, and the second counts boosts that are running now. Neither is a part
        // of the other.
        return {{"total_local", Inventory::Current().IncomeBoosts().size()},
                {"active_local", std::ranges::count_if(IncomeBoostManager::Current().ActiveIncomeBoosts(), isBattery)}};
    });
}

} // namespace

void LevelState(ObjectiveStateEnum state, RocketBuildObjectiveStateEnum substate, int level) {
    Report("LevelState", [&]() -> AnalyticsParameters {
        return {Hangar(),
                {"mission_number", level},
                {"current_state_index", static_cast<int>(state)},
                {"current_state_name", state},
                {"current_substate_index", static_cast<int>(substate)},
                {"current_substate_name", substate},
                TimePlayed(),
                {"current_money", GameSession::Current()->Player().SoftCurrencyWallet().Current().ToNiceString()}};
    });
}

void SkipMinigame() {
    Report("SkipMinigame", [&]() -> AnalyticsParameters {
        return {Hangar(), MissionNumber(), Rockets(), Renamed("current_hard_currency", HardCurrency())};
    });
}

void FirebaseTutorialStart() {
    SendSafeEvent([] { ApplicationSession::Firebase().Analytics().FirebaseTutorialStart(); });
}

void TutorialStep(TutorialStepId step, TutorialSequenceId sequence) {
    Report("TutorialStepV8", [&]() -> AnalyticsParameters {
        // As in LevelState, the indexes depend on the order of the enumerators, while the names do
        // not.
        return {{"step_name", step},
                {"step_index", static_cast<int>(step)},
                {"sequence_name", sequence},
                {"sequence_index", static_cast<int>(sequence)},
                Renamed("total_in_app_time", TimePlayed())};
    });
}

void TutorialABReady() {
    Report("TutorialABReady");
}

void TutorialMainSequenceEnd() {
    // Facebook is told first; if that call throws, the Firebase call in the same block is skipped.
    SendSafeEvent([] {
        ApplicationSession::FacebookManager().LogCompletedTutorial();
        ApplicationSession::Firebase().Analytics().FirebaseTutorialEnd();
    });
}

void PlayerProgression() {
    SendSafeEvent([] {
        // Built before anything is sent. When the session or the hangar is missing this throws,
        // and the Facebook call and the events below do not happen.
        const AnalyticsParameters parameters{TimePlayed(),
                                             HighestHangar(),
                                             Rockets(),
                                             HardCurrency(),
                                             {"crates_earned", Statistics().CratesEarned()},
                                             Renamed("current_hangar_id", Hangar())};
        ApplicationSession::FacebookManager().LogAchievedLevel();
        SendEvent("PlayerProgressionV2", parameters);
        PlayerLeadersInventory();
        PlayerBoostsInventory();
    });
}

void RocketsLaunched(int count) {
    // As with AdsWatched, the count is part of the name: 50 gives "RocketsLaunched50".
    Report(fmt::format("RocketsLaunched{}", count));
}

void ResearchBought(HangarId hangarId, const ActiveResearch& research) {
    const int level = research.CurrentResearchAmount();
    const int maximum = research.MaximumResearchAmount();
    Report("ResearchBought", [&]() -> AnalyticsParameters {
        return {{"hangar_id", hangarId},
                {"research_id", research.Id()},
                {"research_level", level},
                {"currency_type", research.CurrencyType()},
                {"percentage_bought", maximum == 0 ? 0 : std::int64_t{level} * 100 / maximum}};
    });
}

void LeaderSkillUpgrade(std::string_view leaderId, WorkerBoostEffect skill, int skillLevel, int cost) {
    Report("LeaderSkillUpgrade", [&]() -> AnalyticsParameters {
        return {{"leader_id", leaderId}, {"skill_id", skill}, {"skill_level", skillLevel}, {"currency_cost", cost}};
    });
}

} // namespace AnalyticsManager
