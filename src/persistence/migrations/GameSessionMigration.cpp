/*
 * Changes what the save holds about the game session: tutorial progress, global researches,
 * version history and the boost count, with payments to the player's wallets where a change cost
 * something. Grant alters a wallet and Announce tells of it, so a step that wants both calls both.
 * The payments add to wallets that the player's 1.19.0 step overwrites, which is why they must
 * come under later versions. One step can abandon the save altogether by throwing.
 */
#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "persistence/GameSaveModel.h"
#include "persistence/migrations/Compensation.h"
#include "persistence/migrations/GameSaveMigrator.h"

namespace {

constexpr std::string_view RefundMessage =
    "Dear player,\n\nThe Research Center has been updated and some of the upgrades were reviewed. Some of the Global "
    "Researches were remodeled, so to compensate your Space Cash investment, you’re getting a full refund.\n\n"
    "Thank you for playing!\nNova Quill Team";
constexpr std::string_view VideoGemsMessage =
    "Dear player,\n\n        Due to an issue with the Video Gems researches, you may have spent more Gems than needed "
    "to "
    "unlock the upgrades. For the inconvenience, accept this prize.\n\n        Thank you for playing!\n"
    "        Nova Quill Team";

// Used both for the refund table and for the removal, so that what is removed is also paid back.
constexpr std::array WithdrawnResearches{ResearchId{12}, ResearchId{13}};

/// What the five levels of a research cost that 1.23.0 took back.
struct Refund {
    ResearchId research;
    // The research amount at which the first of the costs was paid; the next amount paid the
    // second, and so on.
    int firstLevel;
    std::array<int, 5> costs;
};

constexpr std::array Refunds{
    Refund{ResearchId::ProjectOptimization, 6, {700, 825, 950, 1075, 1200}},
    Refund{ResearchId::CrunchHours, 6, {690, 810, 930, 1050, 1170}},
    Refund{WithdrawnResearches[0], 1, {150, 240, 330, 420, 510}},
    Refund{WithdrawnResearches[1], 1, {150, 240, 330, 420, 510}},
};

// Gives 0 for a research that is not in the table, and for one whose amount never reached the
// first listed price.
int RefundFor(const ActiveResearchModel& research) {
    const auto refund = std::ranges::find(Refunds, research.researchId, &Refund::research);
    if (refund == Refunds.end() || research.currentResearchAmount < refund->firstLevel) {
        return 0;
    }
    // ProjectOptimization at amount 8 takes 8 - 6 + 1 = 3 prices: 700 + 825 + 950 = 2475. At
    // amount 12 the difference asks for 7, but take stops at the five there are, which gives 4750.
    const auto paid = refund->costs | std::views::take(research.currentResearchAmount - refund->firstLevel + 1);
    return std::reduce(paid.begin(), paid.end());
}

// Appends only: entries that the sequence already holds stay, and none is looked up or replaced.
void CompleteDynamicSteps(GameSaveModel& gameSave, std::initializer_list<TutorialStepId> stepIds) {
    TutorialDynamicSequenceModel& sequence = gameSave.gameSessionModel.tutorial.dynamicSequence;
    for (const TutorialStepId stepId : stepIds) {
        sequence.steps.push_back({.stepId = stepId, .completed = true});
    }
}

// Session steps come first within a version, so this throws before the hangar and player steps of
// 1.22.0 run. GameSaveMigration::Migrate catches it and starts a new model.
void Version_1_20_0_to_1_22_0(GameSaveModel& gameSave) {
    if (gameSave.gameSessionModel.totalRocketsLaunched == 0) {
        throw MigrationAbortAndWipeSaveException(gameSave.VersionProperty(), SemanticVersion("1.22.0"),
                                                 "User didn't launch any rockets and tutorial has changed.");
    }
}

void Version_1_22_3_to_1_23_0(GameSaveModel& gameSave) {
    std::vector<SemanticVersion>& history = gameSave.versionHistory;
    // Sorting comes first because unique drops only neighbours that are equal.
    std::ranges::sort(history);
    history.erase(std::unique(history.begin(), history.end()), history.end());

    SavedResearches& researches = gameSave.gameSessionModel.globalResearchModel.researches;
    // Must come before the removal, or the withdrawn researches would have no amounts left to
    // refund.
    const int refund = std::transform_reduce(researches.begin(), researches.end(), 0, std::plus(), RefundFor);
    // Only the withdrawn pair goes. ProjectOptimization and CrunchHours are refunded too, but keep
    // their entries and amounts.
    std::erase_if(researches, [](const ActiveResearchModel& research) {
        return std::ranges::count(WithdrawnResearches, research.researchId) > 0;
    });
    // The hangars' step adds their own researches to this new statistic.
    for (const ActiveResearchModel& research : researches) {
        gameSave.analyticsModel.researchesBought += research.currentResearchAmount;
    }
    if (refund > 0) {
        Compensation::Grant(gameSave.playerModel.hardCurrency, refund);
        Compensation::Announce(gameSave, RefundMessage, refund, CurrencyType::Hard);
    }
}

void SignInOnce() {
    // Removes itself before anything else, so later sessions in the same process do not call it
    // again.
    GameSession::OnGameSessionInitialized.Remove(&Engine::Process(), &SignInOnce);
    if (DevicePlatformAuthHandler& account = ApplicationSession::User().AuthHandler().PlatformAuth();
        !account.Authenticated()) {
        account.StartSignIn(true);
    }
}

/// One research had charged too much.
void Version_1_23_0_to_1_23_1(GameSaveModel& gameSave) {
    constexpr int Gems = 500;

    const SavedResearches& researches = gameSave.gameSessionModel.globalResearchModel.researches;
    const auto highTorque = std::ranges::find(researches, ResearchId::HighTorque, &ActiveResearchModel::researchId);
    // A research that is listed with amount 0 was never bought and earns nothing. The prize is the
    // same at any higher amount.
    if (highTorque != researches.end() && highTorque->currentResearchAmount > 0) {
        Compensation::Grant(gameSave.playerModel.adCurrency, Gems);
        Compensation::Announce(gameSave, VideoGemsMessage, Gems, CurrencyType::Ad);
        // Only registered here: the sign-in waits until a game session has been initialized, as
        // migration runs before there is one.
        GameSession::OnGameSessionInitialized.Add(&Engine::Process(), &SignInOnce);
    }
}

/// The tutorial was rewritten. Whoever played before skips it, and gets coins in place of those that it hands out.
void Version_1_28_0_to_1_29_0(GameSaveModel& gameSave) {
    using enum TutorialStepId;
    TutorialModel& tutorial = gameSave.gameSessionModel.tutorial;
    tutorial.sequences = {{.sequenceId = TutorialSequenceId::Main,
                           .lastCompletedStep = static_cast<int>(NewPlanetUnlock),
                           .completed = true}};
    // Emptied first, because the call below appends; afterwards the sequence holds just the listed
    // steps.
    tutorial.dynamicSequence.steps.clear();
    CompleteDynamicSteps(gameSave, {EnableElevatorDelivererButtons, HelpWithCoreLoop, HelpWithBottleneck,
                                    FirstAdCurrency, HelpLaunch, MissionCenter, UpgradeLeader, GearOfFortune,
                                    ResourceMission, ResearchCenter, FacebookInvite});
    Compensation::Grant(gameSave.playerModel.softCurrency, Number(10'000));
}

/// New hints and the free first boost are for new players only.
void Version_1_29_0_to_1_31_0(GameSaveModel& gameSave) {
    using enum TutorialStepId;
    // The sequence is not cleared this time, so progress made since the rewrite is kept and the
    // new hints join it as completed.
    CompleteDynamicSteps(gameSave, {FirstAdCurrency, HelpWithPayload, HelpWithElevatorBottleneck,
                                    HelpWithDelivererBottleneck, ReturnToEarth, NewResearches, BatteriesUnused});
    // A save that has never used the boost goes from 0 to 1 and so no longer looks like a first
    // use.
    ++gameSave.gameSessionModel.instantBoost.totalInteractionCount;
}

} // namespace

std::vector<GameSaveMigrator> GameSessionMigration::Migrations() {
    constexpr MigrationType Type = MigrationType::GameSession;
    return {
        {"1.22.0", Version_1_20_0_to_1_22_0, Type}, {"1.23.0", Version_1_22_3_to_1_23_0, Type},
        {"1.23.1", Version_1_23_0_to_1_23_1, Type}, {"1.29.0", Version_1_28_0_to_1_29_0, Type},
        {"1.31.0", Version_1_29_0_to_1_31_0, Type},
    };
}
