/*
 * Checks daily missions from the roll to the claim: what advances each kind, how damaged saves are
 * repaired, and how claims, cooldowns, replacements and chests behave. Two tables feed the
 * parameterised tests, one pairing missions with a deed and a lookalike, the other pairing saved
 * numbers with expected ones. Time is moved by shifting the wall clock and then letting the game
 * notice, by play, a restart or a direct call. Claims don't need a finished mission, so many tests
 * claim straight away.
 */
#include "ChallengeTest.h"

#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostItem.h"
#include "challenges/ChallengeCenter.h"
#include "challenges/missions/DailyMissionDatabases.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "inventory/Inventory.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "leaders/SuperWorker.h"
#include "persistence/GameSaveFile.h"
#include "production/Player.h"
#include "services/remote/RemoteSettings.h"
#include "support/Journals.h"

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

using Game = ChallengeTest;

// The jump alone refills nothing; the short play after it gives the cooldown poll time to run.
void PassHours(double hours) {
    Engine::WallClock::Advance(TimeSpan::FromHours(hours));
    Game::Play(1.1f);
}

// A claimed mission leaves the list and the next one moves to the front, so repeated calls claim
// one slot after another. The list must not be empty.
void ClaimFirst() {
    Game::Manager().ClaimMissionReward(Game::Slots().front()->missionInstanceId);
}

void LaunchWithoutHelping() {
    Game::Launch();
    Game::AwaitResults();
    Game::CollectResults();
}

struct Kind {
    std::string number;
    /// Advances the mission by one.
    void (*deed)();
    /// Resembles the deed, but must not count.
    void (*lookalike)() = [] { Game::UpgradeArea(Workstation::Platform, 1); };
};

// A row without a lookalike gets the platform upgrade, so mission_09, which platforms advance, has
// to bring its own. For mission_14 the lookalike runs first and leaves a loot box in the inventory
// for the deed to open.
const Kind Kinds[] = {
    {"mission_00", Game::CollectDropItem},
    {"mission_09", [] { Game::UpgradeArea(Workstation::Platform, 1); },
     [] { Game::UpgradeArea(Workstation::Elevator, 1); }},
    {"mission_10", [] { Game::UpgradeArea(Workstation::Elevator, 1); }},
    {"mission_11", [] { Game::UpgradeArea(Workstation::Deliverer, 1); }},
    {"mission_13", Game::HitTarget, LaunchWithoutHelping},
    {"mission_14", [] { Inventory::Current().LootBoxes().back().OpenLootBox(); },
     [] { LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(LootBoxCatalog::Common00LootBox); }},
    {"mission_15", LaunchWithoutHelping},
    {"mission_20",
     [] { IncomeBoostManager::Current().ActivateGlobalBoost(Inventory::Current().IncomeBoosts().front()); },
     [] {
         // These boosts are started by id and not from an inventory item, so mission_20 must
         // ignore them.
         IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 2, 60);
         IncomeBoostManager::Current().ActivateGlobalBoost("InstantBoost", 2, 60);
     }},
    {"mission_22", [] { Game::UpgradeArea(Workstation::Deliverer, 1); }, Game::BuyResearch},
    {"mission_23", [] { Game::RaiseLeader("super_worker_01", 1).BoostManager().TriggerBoost(); },
     [] { Game::RaiseLeader("super_worker_01", 1); }},
    {"mission_24", Game::BuyResearch},
};
// A mission number added to the game without a row here stops the build. Only the counts are
// compared, not the names.
static_assert(std::size(Kinds) == DailyMissionDatabase::ValidMissions.size());

class EachKindOfMission : public ChallengeTest, public testing::WithParamInterface<Kind> {};

TEST_P(EachKindOfMission, IsAdvancedByItsDeedThenClaimedAndRefilled) {
    Begin(SaveWithMissions({GetParam().number}, 1));
    const auto mission = Slots().front();
    // The lookalike has to come first. With a goal of 1 the deed fills the mission, and a wrong
    // count after that would not show.
    GetParam().lookalike();
    EXPECT_EQ(mission->progress, 0);
    GetParam().deed();
    ASSERT_TRUE(mission->IsComplete());

    const int stars = Stars();
    ClaimFirst();
    EXPECT_EQ(Stars(), stars + 10);
    // The cooldown is four hours, so 3.99 hours leave 36 seconds and the slot stays empty; the
    // next 0.01 hours are those 36 seconds.
    PassHours(3.99);
    EXPECT_EQ(Slots().size(), 2u);
    PassHours(0.01);
    EXPECT_EQ(Slots().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(DailyMissions, EachKindOfMission, testing::ValuesIn(Kinds),
                         [](const auto& test) { return test.param.number; });

/// A daily mission's numbers as a save holds them, and what the game makes of them. The mission is the first row of
/// mission_09, which sets a goal of 20 to 30 upgrades of the platforms and pays 5 to 10 stars; the rows pay 50 at
/// most. What an earlier or a retuned balance rolled stays, and only what no balance gives is damage.
struct DamagedMission {
    std::string name;
    int objective, progress, reward;
    // Expected once the save is loaded: the goal, the progress, and the stars that a claim adds.
    int goal, done, paid;

    friend void PrintTo(const DamagedMission& mission, std::ostream* out) { *out << mission.name; }
};

class DamagedMissions : public ChallengeTest, public testing::WithParamInterface<DamagedMission> {};

TEST_P(DamagedMissions, PayNoMoreThanAnyRowCouldAndCanBeCompleted) {
    const DamagedMission& damaged = GetParam();
    const auto save = SaveWithMissions({"mission_09"}, damaged.objective);
    DefinedDailyMission& saved = *save->Model().playerModel.missions.dailyMissions.front();
    saved.progress = damaged.progress;
    saved.hardCurrencyReward = damaged.reward;
    Begin(save);
    const auto mission = Slots().front();
    EXPECT_EQ(mission->objective, damaged.goal);
    EXPECT_EQ(mission->progress, damaged.done);
    EXPECT_EQ(Session().TotalRocketsLaunched(), 4) << "the rest of the save is kept";

    MakeRich();
    // PastTheGoal loads as 5 of 5, which leaves nothing to upgrade. Sound loads as 2 of 5 and gets
    // 3 levels.
    if (!mission->IsComplete()) {
        UpgradeArea(Workstation::Platform, damaged.goal - damaged.done);
    }
    ASSERT_TRUE(mission->IsComplete());
    // MakeRich and UpgradeArea set the star balance to a million, so it is read only after both.
    const int stars = Stars();
    ClaimFirst();
    EXPECT_EQ(Stars(), stars + damaged.paid);
}

// A reward is kept up to 500, ten times the highest row's 50; 501 falls to 10, the top of
// mission_09's own range, and a negative one to 0. A goal below 1 becomes 1, and progress is held
// between 0 and the goal, so 2147483647 of 5 loads as 5.
INSTANTIATE_TEST_SUITE_P(DailyMissions, DamagedMissions,
                         testing::Values(DamagedMission{"Sound", 5, 2, 7, 5, 2, 7},
                                         DamagedMission{"RolledByAnEarlierBalance", 40, 3, 25, 40, 3, 25},
                                         DamagedMission{"TenTimesTheLargestRow", 5, 2, 500, 5, 2, 500},
                                         DamagedMission{"BeyondAnyRow", 5, 2, 501, 5, 2, 10},
                                         DamagedMission{"HugeReward", 5, 2, 2147483647, 5, 2, 10},
                                         DamagedMission{"NegativeReward", 5, 2, -40, 5, 2, 0},
                                         DamagedMission{"NoGoal", 0, 0, 7, 1, 0, 7},
                                         DamagedMission{"NegativeGoal", -5, -3, 7, 1, 0, 7},
                                         DamagedMission{"PastTheGoal", 5, 2147483647, 7, 5, 5, 7}),
                         [](const auto& test) { return test.param.name; });

class DailyMissions : public ChallengeTest {
protected:
    // The settings are static and would carry a changed value into the tests that follow.
    ~DailyMissions() override {
        RemoteSettings::PlayerMissions::MissionsToReward.Reset();
        RemoteSettings::PlayerMissions::MaxMissions.Reset();
    }
};

TEST_F(DailyMissions, AMissionBeyondTodaysRowIsKeptAsItWasRolled) {
    // The first row sets a goal of 5 to 8 and pays 5 to 10; this mission came from a balance before it.
    Begin(SampleSave("LateGame"));
    const auto mission = Slots().front();
    EXPECT_EQ(mission->missionId, "0");
    EXPECT_EQ(mission->objective, 20);
    EXPECT_EQ(mission->progress, 7);
    EXPECT_EQ(mission->hardCurrencyReward, 15);
}

TEST_F(DailyMissions, StartAtTheFirstVisitAndAreKeptFromThenOn) {
    Begin(SampleSave("AfterTutorial"));
    EXPECT_TRUE(Slots().empty());
    Session().ChallengeCenter()->Open();
    ASSERT_EQ(Slots().size(), 3u);
    // The instance id tells a kept mission from a new roll of the same kind.
    const std::string first = Slots().front()->missionInstanceId;

    Restart();
    EXPECT_EQ(Slots().front()->missionInstanceId, first);
}

TEST_F(DailyMissions, TheTutorialGetsItsOwnThreeWithoutBatteries) {
    Begin(SampleSave("AfterTutorial"));
    for (int fill = 0; fill < 20; ++fill) {
        PlayerMissions::Current().FillMissionsTutorial();
        std::vector<std::string> ids;
        for (const auto& mission : Slots()) {
            ids.push_back(mission->missionId);
            EXPECT_TRUE(mission->rewardIds.empty() || mission->rewardIds.front().starts_with("missions_cards"));
        }
        EXPECT_EQ(ids, (std::vector<std::string>{"92", "88", "0"}));
    }
}

TEST_F(DailyMissions, UpgradesCountByTheLevelOnceInAnyHangarAndStopAtTheGoal) {
    Begin(SaveWithMissions({"mission_10", "mission_22", "mission_09"}, 8));
    int completions = 0;
    Manager().OnMissionComplete.Add(this, [&] { ++completions; });

    // Entering the current hangar again must not make the missions listen twice: 5 levels have to
    // give 5, not 10.
    Session().ChangeGameContext(Session().CurrentHangar());
    UpgradeArea(Workstation::Elevator, 5);
    EXPECT_EQ(Slots()[0]->progress, 5);
    EXPECT_EQ(Slots()[1]->progress, 5);

    Session().ChangeGameContext({0, 1});
    Step(2);
    Session().ChangeGameContext({0, 0});
    Step(2);
    // Progress is 5 before these two rounds, would be 10 after the first, and stops at 8. The last
    // round must not complete the missions again, so completions stay at two: one for mission_10,
    // one for mission_22.
    UpgradeArea(Workstation::Elevator, 5);
    UpgradeArea(Workstation::Elevator, 5);
    EXPECT_EQ(Slots()[0]->progress, 8);
    EXPECT_EQ(Slots()[2]->progress, 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(DailyMissions, ClaimedSlotsComeBackOneEveryFourHoursEvenAcrossARestart) {
    Begin(SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 1));
    const DateTime start = DateTime::UtcNow();
    for (int claim = 0; claim < 3; ++claim) {
        ClaimFirst();
    }
    // Cooldowns queue up: each claim adds four hours to the end of the one before it. The exact
    // match relies on the clock standing still between the claims.
    EXPECT_EQ(Manager().CooldownDates(), (std::vector{start.AddHours(4), start.AddHours(8), start.AddHours(12)}));

    PassHours(4);
    EXPECT_EQ(Slots().size(), 1u);
    PassHours(4);
    EXPECT_EQ(Slots().size(), 2u);
    Restart(4 * 3600);
    EXPECT_EQ(Slots().size(), 3u);
}

TEST_F(DailyMissions, AClockSetBackHoldsSlotsNoLongerThanClaimsMadeNowAndCountsTheReplacementAsMadeThen) {
    Begin(SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 1));
    // Spends the free replacement before the clock moves, so the later check can show that setting
    // it back doesn't return it.
    Manager().ConfirmReplaceMission(Slots().back()->missionInstanceId, 0);
    EXPECT_FALSE(PlayerMissions::Current().HasFreeReplace());
    for (int claim = 0; claim < 3; ++claim) {
        ClaimFirst();
    }

    Engine::WallClock::Advance(TimeSpan::FromDays(-2 * 365));
    const DateTime now = DateTime::UtcNow();
    // The ends first set now lie about two years ahead. They are counted again from the present,
    // in the same four-hour steps.
    EXPECT_EQ(Manager().CooldownDates(), (std::vector{now.AddHours(4), now.AddHours(8), now.AddHours(12)}));
    EXPECT_EQ(Manager().CooldownRemaining(), TimeSpan::FromHours(4));
    EXPECT_FALSE(PlayerMissions::Current().HasFreeReplace());
    PassHours(4);
    EXPECT_EQ(Slots().size(), 1u);
    Restart(8 * 3600);
    EXPECT_EQ(Slots().size(), 3u);
}

TEST_F(DailyMissions, ACooldownThatEndsExactlyNowRefillsItsSlot) {
    Begin(SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 1));
    ClaimFirst();
    Engine::WallClock::Advance(PlayerMissions::MissionCooldownTime);
    // Called directly, with no play in between, so that the cooldown's end equals the present
    // exactly. A strict comparison would leave the slot empty.
    Manager().StartEvaluteCooldownRoutine();
    EXPECT_EQ(Slots().size(), 3u);
    EXPECT_TRUE(Manager().CooldownDates().empty());
}

TEST_F(DailyMissions, AClaimBetweenACooldownsEndAndThePollLosesNoSlot) {
    Begin(SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 1));
    ClaimFirst();
    Engine::WallClock::Advance(TimeSpan::FromHours(9));
    // The first cooldown ended five hours ago but no poll has run. Its slot must still come back,
    // and the new cooldown must run from now; counted from the old end, it would be over already,
    // at hour 8 of 9.
    ClaimFirst();
    EXPECT_EQ(Slots().size(), 2u);
    EXPECT_EQ(Manager().CooldownRemaining(), TimeSpan::FromHours(4));
}

TEST_F(DailyMissions, ADisposedManagerNeitherCountsNorRefills) {
    Begin(SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 5));
    ClaimFirst();
    Manager().Dispose();
    UpgradeArea(Workstation::Platform, 1);
    PassHours(5);
    // The claim took mission_00, so mission_09 is in front, and a listening manager would have
    // counted the platform upgrade.
    EXPECT_EQ(Slots().front()->progress, 0);
    EXPECT_EQ(Slots().size(), 2u);
}

TEST_F(DailyMissions, EveryTenthClaimGivesAChest) {
    Begin(SaveWithMissions({}, 1));
    for (std::size_t claim = 1; claim <= 21; ++claim) {
        ClaimFirst();
        // Integer division gives 0 chests for claims 1 to 9, 1 from the tenth and 2 from the
        // twentieth.
        EXPECT_EQ(PlayerMissions::UnopenedChests().size(), claim / 10) << claim;
        PassHours(4);
    }

    // With a setting of 0 the very next claim gives a chest, which makes three.
    RemoteSettings::PlayerMissions::MissionsToReward.SetValue(0);
    ClaimFirst();
    EXPECT_EQ(PlayerMissions::UnopenedChests().size(), 3u);
}

TEST_F(DailyMissions, AnItemRewardGoesIntoTheInventory) {
    const auto save = SaveWithMissions({"mission_00"}, 1);
    DefinedDailyMission& mission = *save->Model().playerModel.missions.dailyMissions.front();
    mission.hardCurrencyReward = 0;
    mission.rewardIds = {"missions_cards_01"};
    Begin(save);

    const int stars = Stars();
    ClaimFirst();
    EXPECT_TRUE(Inventory::Current().TryGetById("missions_cards_01"));
    EXPECT_EQ(Stars(), stars);
    EXPECT_EQ(EventParameter("ItemEarned", "item_source"), "DailyMission");
}

TEST_F(DailyMissions, AReplacementKeepsItsSlotAndNeverDoublesAKind) {
    Begin(SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 5));
    const auto replaced = Slots()[1];
    for (int round = 0; round < 100; ++round) {
        const std::string old = Slots()[1]->missionInstanceId;
        Manager().ConfirmReplaceMission(old, 1);
        ASSERT_NE(Slots()[1]->missionInstanceId, old);
        EXPECT_NE(Slots()[1]->Mission().missionNumber, "mission_00");
        EXPECT_NE(Slots()[1]->Mission().missionNumber, "mission_10");
        // The two sides differ exactly when the mission has one kind of reward: both or neither
        // would make them equal.
        EXPECT_NE(Slots()[1]->rewardIds.empty(), Slots()[1]->hardCurrencyReward == 0) << "an item or credits";
    }
    // A hundred replacements at 1 star take 500 down to 400. This has to be checked before
    // UpgradeArea, which refills the wallet.
    EXPECT_EQ(Stars(), 400);
    UpgradeArea(Workstation::Platform, 1);
    EXPECT_EQ(replaced->progress, 0);

    EXPECT_FALSE(PlayerMissions::Current().HasFreeReplace());
    PassHours(24);
    EXPECT_TRUE(PlayerMissions::Current().HasFreeReplace());
}

TEST_F(DailyMissions, AReplacementThatCannotBeMadeCostsNothing) {
    Begin(SaveWithMissions({"mission_00"}, 5));
    const std::string id = Slots().front()->missionInstanceId;
    // The price is one star more than the balance of 500. The second call could be paid for and
    // fails on its unknown id alone.
    Manager().ConfirmReplaceMission(id, 501);
    Manager().ConfirmReplaceMission("withdrawn", 10);
    EXPECT_EQ(Slots().front()->missionInstanceId, id);
    EXPECT_EQ(Stars(), 500);
    EXPECT_TRUE(PlayerMissions::Current().HasFreeReplace());
}

TEST_F(DailyMissions, ADynamicGoalGrowsWithTheHangars) {
    const DailyMission row{.rewardId = "easy", .baseObjective = 10, .isDynamic = true};
    std::set<int> goals;
    for (int roll = 0; roll < 300; ++roll) {
        goals.insert(DefinedDailyMission(row, 5, false, false).objective);
    }
    // The base of 10 is multiplied by the 5 passed in, and the roll adds up to 10 more. Both ends
    // must turn up, hence the many rolls.
    EXPECT_EQ(*goals.begin(), 50);
    EXPECT_EQ(*goals.rbegin(), 60);
}

TEST_F(DailyMissions, OneWhoseRowIsGoneIsRolledAnewAtTheStart) {
    const auto save = SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 5);
    save->Model().playerModel.missions.dailyMissions.front()->missionId = "withdrawn";
    Begin(save);
    ASSERT_EQ(Slots().size(), 3u);
    // The lost mission is removed and the others move up, so its replacement isn't put in front.
    EXPECT_EQ(Slots().front()->Mission().missionNumber, "mission_09");
}

TEST_F(DailyMissions, MoreSlotsThanTheTablesCanFillStillLetTheGameStart) {
    Begin(SaveWithMissions({"mission_10"}, 5));
    Engine::Files().WriteAtomically(Engine::Application::CloudFolder() / "RemoteValues.json",
                                    R"({"playerMissionsMaxMissions": 12})");
    ExpectError("No DailyMissionChance is listed");
    // The value is fetched in one run, and read in the next.
    Restart();
    Play(1);
    Restart();
    EnterHangar();

    UpgradeArea(Workstation::Elevator, 2);
    EXPECT_GT(Slots().size(), 3u);
    EXPECT_EQ(Slots().front()->progress, 2);
}

TEST_F(DailyMissions, TheConsistencyCheckDropsOnlyWithdrawnMissions) {
    const auto save = SaveWithMissions({"mission_00", "mission_09"}, 5);
    PlayerModel& player = save->Model().playerModel;
    player.missions.dailyMissions.front()->missionId = "withdrawn";
    PlayerMissions::CheckMissionsConsistency(player);
    // Called on the bare model, the check only removes; no replacement is rolled as it is at boot.
    ASSERT_EQ(player.missions.dailyMissions.size(), 1u);
    EXPECT_EQ(player.missions.dailyMissions.front()->Mission().missionNumber, "mission_09");
}

} // namespace
