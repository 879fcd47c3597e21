/*
 * Checks how balance tables turn into rows for hangars, floors, levels, missions and leaders. Most
 * tests read a small set whose numbers can be followed by hand; one compares the game's own set
 * with rows built one after the other. Crew sizes, remote overrides and the current instance are
 * static state, so the Balance fixture puts them back after each test. Overrides act only on sets
 * built after they are given.
 */
#include "gamedata/balance/BalanceDatabase.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <deque>

using testing::ElementsAre;

namespace {

constexpr HangarId Earth{0, 0};
constexpr HangarId Moon{0, 1};

/// Two hangars, listed out of order, of which only the first has work areas.
BalanceTableSet SmallTables() {
    BalanceTableSet tables;
    // A band starts at the level in its first number and holds until the next one starts, so these
    // two cover levels 0 to 9 and 10 upwards.
    tables.engineerCommon = {{{0, 1, 2, 1, 1, 2, 1.1, 1, 0}}, {{10, 1, 2, 1, 3, 1.5, 1.1, 2, 4}}};
    tables.engineerBaseValues = {{"P0H0", 10, 4, 3, 2}};
    tables.elevatorCommon = {{{0, 1, 2, 1, 1, 1.1, 1.1, 1, 0}}};
    tables.elevatorBaseValues = {{"P0H0", 10, 500}};
    tables.delivererCommon = {{{0, 1, 3, 0, 2, 1.1, 1.1, 1, 0}}};
    tables.delivererBaseValues = {{"P0H0", 10, 8}};
    for (const char* hangar : {"P0H1", "P0H0"}) {
        GameBaseValuesCSV& row = tables.gameBaseValues.emplace_back();
        row.hangarId = hangar;
        row.baseResourcesGoal = 1000;
        // The second number multiplies the goal of the mission before, and the third gives the
        // unlock cost as a share of the goal: the goals are 1000, 2000 and 6000, and mission 2
        // costs 6000 * 0.5 = 3000.
        tables.gameCommon[HangarId(hangar)] = {{0, 1, 0.1, 5, 0}, {1, 2, 0.1, 6, 0}, {2, 3, 0.5, 7, 0}};
    }
    tables.superWorkerConfigs = Engine::FromJson<std::vector<SuperWorkerConfig>>(
        R"([{"id": "ada", "region": "P0H1", "cardUpgradeCosts": [10, 20, 40], "durations": [5, 8],
             "passives": [{"id": 0, "upgradeBonuses": [0.1, 0.2, 0.3, 0.4]}]}])");
    for (const auto& [team, id] : {std::pair{1, "a"}, {2, "x"}, {1, "b"}, {1, "c"}}) {
        tables.superWorkerTeams.push_back({team, Workstation::Platform, id, WorkerBodyType::Common});
    }
    return tables;
}

double GoalOf(BalanceDatabase& database, HangarId hangar, int mission) {
    return database.GetGameBalance(hangar, mission)->GetScienceGoal({}, {}).ToDouble();
}

class Balance : public EngineTest {
protected:
    /// Building a set overwrites the crew sizes that all sets share, so the game's own are put back.
    ~Balance() override {
        // The overrides are cleared first, since the set built on the next line would take them
        // in. That set is dropped at once; it is built only for its effect on the shared crew
        // sizes.
        GameBalance::SetRemoteOverrides({}, {});
        BalanceDatabase{BalanceTableSet::Load(true)};
        BalanceDatabase::Initialize(nullptr);
    }

    BalanceDatabase database{SmallTables()};
};

TEST_F(Balance, FloorsAndBandsMultiplyTheBaseValues) {
    const EngineerBalance& thirdFloor = *database.GetEngineerBalance(Earth, 2, 0);
    // Floors count from 0, so the third one multiplies twice: 10 * 3² = 90 and 4 * 2² = 16.
    EXPECT_EQ(thirdFloor.UpgradeCost(), Number(90));
    EXPECT_EQ(thirdFloor.LoadCapacity(), Number(16));
    EXPECT_EQ(thirdFloor.UnlockCost(), Number(3.2));
    EXPECT_EQ(database.GetElevatorBalance(Earth, 300)->UnlockCost(), Number(5));

    const auto growthTo = [&](int level) {
        return (database.GetEngineerBalance(Earth, 0, level)->LoadCapacity() /
                database.GetEngineerBalance(Earth, 0, level - 1)->LoadCapacity())
            .ToDouble();
    };
    // Entering the second band applies its growth of 1.1 and its one-time factor of 2 together;
    // level 11 has the growth alone.
    EXPECT_DOUBLE_EQ(growthTo(10), 2.2);
    EXPECT_DOUBLE_EQ(growthTo(11), 1.1);
    // Level 10 already grows by its own band's 1.5: nine steps of 2 make 512, then comes one of
    // 1.5.
    EXPECT_DOUBLE_EQ(database.GetEngineerBalance(Earth, 0, 10)->UpgradeCost().ToDouble(), 10 * 512 * 1.5);
    EXPECT_EQ(thirdFloor.MaxWorkers(), 3);
    EXPECT_THAT(EngineerBalance::EngineerWorkerCountIncreaseLevels, ElementsAre(0, 10));
}

TEST_F(Balance, RowsKnowTheMilestonesAroundThem) {
    // A row on a milestone counts it as its previous one, and a next level of 0 means that none is
    // left.
    for (const auto& [level, previous, next] :
         {std::tuple{24, 0, 25}, {25, 25, 50}, {450, 400, 500}, {1000, 1000, 0}}) {
        const EngineerBalance& row = *database.GetEngineerBalance(Earth, 0, level);
        EXPECT_EQ(std::pair(row.PreviousBoostLevel(), row.NextBoostLevel()), std::pair(previous, next));
    }
    EXPECT_EQ(database.GetDelivererBalance(Earth, 450)->NextBoostLevel(), 600);
}

TEST_F(Balance, OutputTakesOnlyItsOwnKindsModifier) {
    BalanceModifiers hangar;
    hangar.delivererProduction = 3;
    hangar.platformProduction = 100;
    BalanceModifiers global;
    global.overallProduction = 2;
    BalanceBoost boost;
    boost.tripTime = 1.0f / 3;
    boost.production = 5;

    const DelivererBalance& row = *database.GetDelivererBalance(Earth, 0);
    // A cycle takes 1 + 3 + 0 = 4, so 2 workers with 8 each make 4 per second, and 3 * 2 raises
    // that to 24. The boost cuts only the trip, from 3 to 1, which halves the cycle. The
    // platform's 100 must enter neither result.
    EXPECT_EQ(row.GetTechPerSecond(2, hangar, global), Number(2 * 8 / 4 * 3 * 2));
    EXPECT_EQ(row.GetBoostedTechPerSecond(2, boost, hangar, global), Number(2 * 8 / 2 * 5 * 3 * 2));
}

TEST_F(Balance, LevelsFromASaveAreCappedOrRefused) {
    // Levels above 1000 are capped. A negative level, floor 15 or an unknown hangar throws, while
    // a known hangar without such rows, or a negative mission, gives null, which a caller has to
    // check.
    EXPECT_EQ(database.GetElevatorBalance(Earth, 5000)->WorkerLevel(), 1000);
    EXPECT_THROW(database.GetElevatorBalance(Earth, -1), std::out_of_range);
    EXPECT_THROW(database.GetEngineerBalance(Earth, 15, 1), std::out_of_range);
    EXPECT_EQ(database.GetEngineerBalance(Moon, 0, 1), nullptr);
    EXPECT_EQ(database.GetGameBalance(Earth, -3), nullptr);
    EXPECT_THROW(database.GetGameBalance({7, 7}, 0), Engine::InvalidOperation);
}

TEST_F(Balance, ATableThatSkipsLevelZeroIsReported) {
    BalanceTableSet tables = SmallTables();
    tables.elevatorCommon.front().level = 1;
    ExpectError("Failed to create ElevatorBalance.");
    BalanceDatabase{tables};
}

TEST_F(Balance, MissionsGrowWithoutEndAndStayInPlace) {
    const GameBalance* third = database.GetGameBalance(Earth, 2);
    EXPECT_DOUBLE_EQ(third->GetUnlockCost({}, {}).ToDouble(), 3000);
    // Past the table's three rows the last factor, 3, is applied again for each further mission.
    EXPECT_NEAR(GoalOf(database, Earth, 500) / GoalOf(database, Earth, 499), 3, 1e-9);
    // Pointers already handed out must stay valid, so adding missions may not move the earlier
    // rows.
    EXPECT_EQ(database.GetGameBalance(Earth, 2), third);
}

TEST_F(Balance, RemoteOverridesNeverFeedTheNextMission) {
    GameBalance::SetRemoteOverrides({{{"P0H0", 1, 77, 7}}}, {{{"Earth", 9}, {"P0H0", 2}}});
    ExpectError("Invalid identification format. Earth");
    BalanceDatabase overridden(SmallTables());
    EXPECT_DOUBLE_EQ(GoalOf(overridden, Earth, 1), 77);
    // Mission 2 multiplies the table's 2000 by 3, not the override's 77. The hangar's factor of 2
    // comes on top, though it leaves the fixed 77 alone.
    EXPECT_DOUBLE_EQ(GoalOf(overridden, Earth, 2), 2 * 6000);
    EXPECT_DOUBLE_EQ(GoalOf(overridden, Moon, 2), 6000);
    EXPECT_DOUBLE_EQ(GoalOf(database, Earth, 1), 2000);
}

TEST_F(Balance, HangarsAreOrderedById) {
    EXPECT_EQ(database.GetNextHangar(Earth)->HangarId(), Moon);
    EXPECT_EQ(database.GetPreviousHangar(Earth), nullptr);
    EXPECT_EQ(database.GetNextHangar(Moon), nullptr);
    EXPECT_THAT(*database.GetHangarsIdsByRegion(0), ElementsAre(Earth, Moon));
    EXPECT_EQ(database.GetHangarsBalanceByRegion(1), nullptr);
}

TEST_F(Balance, TheTutorialSetGivesWayAfterTwoLaunchesOrAMiss) {
    int launched = 2;
    // The callback is kept and asked again later. It refers to a local of this test, so the
    // fixture has to replace it afterwards.
    BalanceDatabase::Initialize([&launched] { return launched; });
    EXPECT_FALSE(BalanceDatabase::Instance().IsTutorial());
    launched = 1;
    BalanceDatabase::Initialize([&launched] { return launched; });
    EXPECT_TRUE(BalanceDatabase::Instance().IsTutorial());

    // The report tells the launches as they are at the miss, not as they were when the set was chosen.
    launched = 3;
    EXPECT_FALSE(BalanceDatabase::MainTutorialInProgress());
    // The report says level 1000 because 1200 is capped before the lookup. After the miss the
    // standard set takes over and answers the same call.
    ExpectError("GetEngineerBalance not found P0H1, floor=2, level=1000. IsTutorial=True, "
                "MainTutorialInProgress=False, RocketsLaunched=3");
    EXPECT_NE(BalanceDatabase::Instance().GetEngineerBalance(Moon, 2, 1200), nullptr);
    EXPECT_FALSE(BalanceDatabase::Instance().IsTutorial());
}

/// What the rows of one floor must be: each level from the band that covers it and from the level below.
template <class T, class Band, class BaseValues, class... Floor>
void ExpectRowsBuiltInTurn(const std::vector<Band>& bands, const BaseValues& baseValues,
                           const std::function<const T*(int level)>& built, Floor... floor) {
    // A deque does not move its rows when it grows, so the pointer to the row below, which each
    // new row is given, stays valid.
    std::deque<T> expected;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        // The last band has no successor and runs up to and including MAX_LEVEL, hence the + 1.
        const int end = band + 1 < bands.size() ? bands[band + 1].level : T::MAX_LEVEL + 1;
        for (int level = bands[band].level; level < end; ++level) {
            expected.emplace_back(floor..., level, bands[band], baseValues,
                                  expected.empty() ? nullptr : &expected.back());
            const T* row = built(level);
            // A failed ASSERT leaves only this function; the calling test goes on to its next
            // floor or hangar.
            ASSERT_NE(row, nullptr) << baseValues.hangarId << " level " << level;
            ASSERT_EQ(std::tuple(row->UpgradeCost(), row->LoadCapacity(), row->UnlockCost(), row->WorkerCount()),
                      std::tuple(expected.back().UpgradeCost(), expected.back().LoadCapacity(),
                                 expected.back().UnlockCost(), expected.back().WorkerCount()))
                << row->ToString();
        }
    }
}

TEST_F(Balance, RowsBuiltSideBySideEqualThoseBuiltInTurn) {
    const BalanceTableSet tables = BalanceTableSet::Load(false);
    BalanceDatabase& built = BalanceDatabase::GenerateDefault();
    for (const EngineerBaseValuesCSV& baseValues : tables.engineerBaseValues) {
        const HangarId hangar(baseValues.hangarId);
        for (int floor = 0; floor < BalanceDatabase::MaximumFloors; ++floor) {
            ExpectRowsBuiltInTurn<EngineerBalance>(
                tables.engineerCommon, baseValues,
                [&](int level) { return built.GetEngineerBalance(hangar, floor, level); }, floor);
        }
    }
    for (const ElevatorBaseValuesCSV& baseValues : tables.elevatorBaseValues) {
        ExpectRowsBuiltInTurn<ElevatorBalance>(tables.elevatorCommon, baseValues, [&](int level) {
            return built.GetElevatorBalance(HangarId(baseValues.hangarId), level);
        });
    }
    for (const DelivererBaseValuesCSV& baseValues : tables.delivererBaseValues) {
        ExpectRowsBuiltInTurn<DelivererBalance>(tables.delivererCommon, baseValues, [&](int level) {
            return built.GetDelivererBalance(HangarId(baseValues.hangarId), level);
        });
    }
}

TEST_F(Balance, ALeadersListsRunOnWithTheirLastEntry) {
    const SuperWorkerBalance& second = *database.GetSuperWorkerBalance("ada", 1);
    const SuperWorkerBalance& highest = *database.GetSuperWorkerBalance("ada", 3);
    // Three costs make four levels, 0 to 3. At level 1, 20 + 40 = 60 cards are still to be paid;
    // at the top the last cost is repeated, but nothing is left to pay. The cooldown reads 0
    // because the config lists none.
    EXPECT_EQ(std::pair(second.CardUpgradeCost(), second.CardsRequiredToMaxLevel()), std::pair(20, 60));
    EXPECT_EQ(std::pair(highest.CardUpgradeCost(), highest.CardsRequiredToMaxLevel()), std::pair(40, 0));
    EXPECT_EQ(std::pair(highest.AbilityDuration(), highest.AbilityCooldown()), std::pair(8.0f, 0.0f));
    EXPECT_EQ(highest.Passives().at(0).CurrentBonus(), 0.4f);
    EXPECT_EQ(database.GetSuperWorkerBalance("ada", 4), nullptr);
    EXPECT_EQ(database.GetSuperWorkerBalance("ada", -1), nullptr);

    BalanceTableSet tables = SmallTables();
    // Bonuses do not run on like the other lists: three of them for four levels make the
    // construction fail.
    tables.superWorkerConfigs[0].passives[0].upgradeBonuses.pop_back();
    EXPECT_THROW(BalanceDatabase{tables}, std::out_of_range);
}

TEST_F(Balance, ACrewRepeatsNobodyBeforeAllHaveHadATurn) {
    SuperWorkerTeam& team = database.GetSuperWorkerTeam(1);
    const auto draw = [&team](int count) {
        std::string ids;
        // The ids are single letters, so the length of the string counts the draws. They are
        // sorted because the order within a round is random.
        while (std::ssize(ids) < count) {
            ids += team.GetRandomWorker(Workstation::Platform).id;
        }
        std::ranges::sort(ids);
        return ids;
    };
    // Names "a" as already drawn, so "b" and "c" must come before it returns.
    team.InitializeRandomTeamsCollections(std::vector<std::string>{"a"}, Workstation::Platform);
    EXPECT_EQ(draw(2), "bc");
    EXPECT_EQ(draw(3), "abc");
    EXPECT_EQ(team.FindWorker("a", Workstation::Elevator), nullptr);
}

} // namespace
