/*
 * Adds debug controls that push a running game forward, from floors, missions and objectives to
 * the tutorial, hangars and boosts. The handlers look up the current session, mission or leader
 * when they are used, not when the options are built. Most act through the game's own methods.
 * Skipping the tutorial instead edits the saved model directly, so it ends with a save and a
 * reload; unlocking the hangars does so only if the main tutorial was still open.
 */
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "boosts/roulette/BoostRoulette.h"
#include "debug/DebugOptions.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerCatalog.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "persistence/GameSessionModel.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"

namespace {

// Dereferences the current session without a check, so a handler that uses it needs a running
// session.
GameSession& Session() {
    return *GameSession::Current();
}

MissionManager& Mission() {
    return *SpaceCenterSession::Current()->Mission();
}

void LevelUpEverything(int levels) {
    // A copy: an upgrade may complete an objective, and that may change the tower.
    for (const auto areas = Mission().AllWorkAreas(); const Engine::Ref<BaseWorkArea>& area : areas) {
        area->UpgradeFloor(levels);
    }
}

// Completes the smallest open piece: the current stage if the objective has one, otherwise the
// objective itself. An objective with several stages can therefore take several presses. Nothing
// happens without an objective or while it waits in the rocket launch state.
void SkipCurrentObjective() {
    const std::shared_ptr<MainObjectiveState> state = Mission().CurrentState();
    if (!state || state->State() == ObjectiveStateEnum::RocketLaunchObjectiveState) {
        return;
    }
    if (const std::shared_ptr<SubObjectiveState> stage = state->CurrentSubObjectiveState()) {
        stage->CompleteProgress();
    } else {
        state->CompleteProgress();
    }
}

// The save has to come first, so that flags just changed in the model are in it when the
// application reloads.
void SaveAndReload() {
    Session().Save(false);
    ApplicationSession::Reload();
}

void SkipTutorial() {
    TutorialModel& tutorial = Session().TutorialModel();
    for (TutorialSequenceModel& sequence : tutorial.sequences) {
        sequence.completed = true;
    }
    for (DynamicSequenceStepModel& step : tutorial.dynamicSequence.steps) {
        step.completed = true;
    }
    SaveAndReload();
}

// Meets the conditions of all hangars up front, then unlocks them in the order of the balance
// list. Rockets are a threshold, so the highest requirement is enough: needs of 0, 10 and 50 set
// the total to 50. Costs are paid one by one, so they are added up.
void UnlockAllHangars() {
    GameSession& session = Session();
    SoftCurrencyManager& wallet = session.Player().SoftCurrencyWallet();
    const std::vector<HangarBalance>& hangars = BalanceDatabase::Instance().GetAllHangarsBalance();

    int rockets = 0;
    Number price;
    for (const HangarBalance& hangar : hangars) {
        rockets = std::max(rockets, hangar.RocketsToUnlock());
        price += hangar.UnlockCost();
    }
    session.Model().totalRocketsLaunched = rockets;
    wallet.EarnSilent(price, CurrencyEarnSource::Hack);
    for (const HangarBalance& hangar : hangars) {
        // The sum has rounded the cheap hangars away, so paying for them can leave too little for the last.
        if (!session.CanTransitionToHangar(hangar.HangarId()) && !wallet.CanSpend(hangar.UnlockCost())) {
            wallet.EarnSilent(hangar.UnlockCost(), CurrencyEarnSource::Hack);
        }
        session.UnlockHangar(hangar.HangarId());
    }

    // The exchange sets the flag and returns its former value, so the reload happens only on the
    // press that really completes the main tutorial.
    if (!std::exchange(session.TutorialModel().SequenceOf(TutorialSequenceId::Main).completed, true)) {
        SaveAndReload();
    }
}

// The boost buttons do nothing while the default leader is in place.
void AddLeaderOptions(DebugOptions& options) {
    options.AddButton("Boost", [] {
        if (SuperWorker& leader = SpaceCenterSession::Current()->SuperWorker(); !leader.IsDefault()) {
            leader.BoostManager().TriggerBoost();
        }
    });
    options.AddButton("ResetBoost", [] {
        if (SuperWorker& leader = SpaceCenterSession::Current()->SuperWorker(); !leader.IsDefault()) {
            leader.BoostManager().ResetCooldown();
        }
    });
    options.AddButton("AddSuperWorker",
                      [] { SuperWorkerCatalog::Instance().GenerateSuperWorkerAndAddToInventory("super_worker_01"); });
}

} // namespace

void AddProgressOptions(DebugOptions& options) {
    options.AddValue<int>("LevelUpEverything", [] { return 0; }, LevelUpEverything);
    // LaunchRockets takes a difference, not a total: entering 50 when 30 have been launched passes
    // 20. A negative entry counts as 0.
    options.AddGameValue(
        "TotalRocketsLaunched", [] { return Session().TotalRocketsLaunched(); },
        [](int total) { Session().LaunchRockets(std::max(total, 0) - Session().TotalRocketsLaunched()); });

    // A reference into the options, which the button below captures and reads at each press. The
    // parameter must therefore stay at its address for as long as the button exists.
    const int& missionsToSkip = options.AddParameter("MissionsToSkip");
    options.AddButton("SkipMissions", [&missionsToSkip] {
        // The mission is looked up again on each round, as ending one may put another in its
        // place. A count of zero or less skips nothing.
        for (int skipped = 0; skipped < missionsToSkip; ++skipped) {
            Mission().EndMission();
        }
    });
    const int& objectiveAdvancement = options.AddParameter("ObjectiveAdvancement");
    options.AddButton("AdvanceObjective", [&objectiveAdvancement] {
        if (const std::shared_ptr<MainObjectiveState> state = Mission().CurrentState()) {
            // Through the state, because a rocket that is being built counts on its stage's objective.
            state->UpdateProgress(Number(objectiveAdvancement));
        }
    });
    options.AddButton("SkipCurrentObjective", SkipCurrentObjective);
    options.AddButton("SkipTutorial", SkipTutorial);
    options.AddButton("UnlockAllHangars", UnlockAllHangars);
    options.AddButton("ResetRouletteCooldown", [] { Session().BoostRoulette().ResetCooldown(); });
    AddLeaderOptions(options);
}
