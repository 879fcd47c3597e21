// The rules without which the game dead-ends. How fast it plays is the pacing tool's to check.

#include "engine/text/Localization.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "support/EngineTest.h"

#include <set>

namespace {

constexpr HangarId Earth{0, 0};
constexpr HangarId Moon{0, 1};
constexpr std::array Workstations{Workstation::Platform, Workstation::Elevator, Workstation::Deliverer};

// Reads floor 0 only, and throws where the set would give null, so that callers can use the row at
// once.
const IWorkAreaBalance& RowOf(const BalanceDatabase& set, HangarId hangar, Workstation workstation, int level) {
    const IWorkAreaBalance* row = set.GetWorkAreaBalance(hangar, workstation, 0, level);
    if (!row) {
        throw Engine::DataError(fmt::format("{} has no {} row.", hangar, Engine::EnumName(workstation)));
    }
    return *row;
}

// Assumes the row's full crew and no modifiers, which makes rows of different areas and sets
// comparable.
Number RateOf(const IWorkAreaBalance& row) {
    return row.GetTechPerSecond(row.WorkerCount(), {}, {});
}

float CycleOf(const IWorkAreaBalance& row) {
    return row.LoadTime() + row.RoundTripTime() + row.UnloadTime();
}

class ContentBalance : public EngineTest {
protected:
    // Built afresh, so that anything that loading logs fails the test.
    BalanceDatabase standard{BalanceTableSet::Load(false)};
    // Built after standard, so the crew sizes that all sets share end up as the tutorial set
    // leaves them.
    BalanceDatabase tutorial{BalanceTableSet::Load(true)};
};

TEST_F(ContentBalance, TheFifteenHangarsOpenInOrder) {
    std::string ids;
    std::set<ArtifactResource> resources;
    for (const HangarBalance& hangar : standard.GetAllHangarsBalance()) {
        SCOPED_TRACE(hangar.HangarId());
        ids += hangar.HangarId().ToString() + ' ';
        resources.insert(hangar.GeneratedResource());
        EXPECT_TRUE(Engine::Localization::HasTerm(hangar.HangarName()));
        EXPECT_TRUE(Engine::Localization::HasTerm(hangar.RegionName()));
        ASSERT_TRUE(tutorial.GetHangarBalance(hangar.HangarId()));
        EXPECT_EQ(tutorial.GetHangarBalance(hangar.HangarId())->ToString(), hangar.ToString());
        if (const HangarBalance* previous = standard.GetPreviousHangar(hangar.HangarId())) {
            // Rockets and cost must rise strictly, while neighbours may share a region, so the
            // region is only kept from falling.
            EXPECT_GT(hangar.RocketsToUnlock(), previous->RocketsToUnlock());
            EXPECT_GT(hangar.UnlockCost(), previous->UnlockCost());
            EXPECT_GE(hangar.RegionId(), previous->RegionId());
        }
    }
    // Fixes both the members and their order. P10H0 follows P9H0 because ids sort by number, and
    // the last space is there because the loop adds one after each id.
    EXPECT_EQ(ids, "P0H0 P0H1 P0H2 P1H0 P1H1 P2H0 P2H1 P3H0 P4H0 P5H0 P6H0 P7H0 P8H0 P9H0 P10H0 ");
    // Hangars may repeat a resource, but none may be left without a hangar: the set drops
    // duplicates, and its size must still reach that of the whole enum.
    EXPECT_EQ(resources.size(), Engine::EnumEntries<ArtifactResource>().size());
    EXPECT_EQ(standard.GetRegion(Earth), 0);
    EXPECT_EQ(standard.GetHangarBalance(Earth)->RocketsToUnlock(), 0);
    EXPECT_EQ(standard.GetHangarBalance(Moon)->RocketsToUnlock(), 4);
}

TEST_F(ContentBalance, EveryHangarCarriesSomethingAndItsGoalsRise) {
    for (const HangarBalance& hangar : standard.GetAllHangarsBalance()) {
        const HangarId id = hangar.HangarId();
        SCOPED_TRACE(id);
        for (const Workstation workstation : Workstations) {
            // The elevator throws away shares below 1.
            EXPECT_GE(RowOf(standard, id, workstation, 0).LoadCapacity(), Number::One);
        }
        // Each of the twenty missions is compared with the one after it, so mission 20 is read as
        // well.
        for (int mission = 0; mission < 20; ++mission) {
            const GameBalance& row = *standard.GetGameBalance(id, mission);
            EXPECT_LT(row.GetScienceGoal({}, {}), standard.GetGameBalance(id, mission + 1)->GetScienceGoal({}, {}));
            // Unlocking a mission must cost less than half its goal: with a goal of 6000, a cost
            // of 3000 would already fail.
            EXPECT_LT(row.GetUnlockCost({}, {}), row.GetScienceGoal({}, {}) * 0.5);
            EXPECT_GT(row.ResourceRewardAmount(), 0);
        }
    }
}

TEST_F(ContentBalance, EveryLevelGainsAndEveryMilestoneJumps) {
    for (const Workstation workstation : Workstations) {
        for (int level = 1; level <= EngineerBalance::MAX_LEVEL; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", Engine::EnumName(workstation), level));
            const IWorkAreaBalance& below = RowOf(standard, Earth, workstation, level - 1);
            const IWorkAreaBalance& row = RowOf(standard, Earth, workstation, level);
            // The row below tells whether this level is a milestone: if level 24 names 25 as its
            // next, the step to 25 must gain more than 40 percent, while an ordinary step needs
            // more than 2.
            const bool isMilestone = level == below.NextBoostLevel();
            // ASSERT ends the test at the first bad level, where EXPECT could repeat the failure
            // for hundreds of them.
            ASSERT_GT(RateOf(row), RateOf(below) * (isMilestone ? 1.4 : 1.02));
            ASSERT_TRUE(!isMilestone || row.HardCurrencyPerBoost() > 0);
            // Workers keep the waits that they were set up with.
            ASSERT_EQ(std::pair(row.LoadTime(), row.UnloadTime()), std::pair(below.LoadTime(), below.UnloadTime()));
        }
    }
    EXPECT_LE(CycleOf(RowOf(standard, Earth, Workstation::Elevator, 0)),
              CycleOf(RowOf(standard, Earth, Workstation::Platform, 0)) *
                  Settings::WorkerSettings::ELEVATOR_CAPACITY_MULTIPLIER);
}

TEST_F(ContentBalance, TheTutorialSetGivesWayWithoutTakingAnything) {
    for (const Workstation workstation : Workstations) {
        // Platforms are compared on their first three floors, the other areas on floor 0. RowOf
        // cannot serve here, as it does not take a floor.
        for (int floor = 0; floor < (workstation == Workstation::Platform ? 3 : 1); ++floor) {
            for (int level = 0; level <= EngineerBalance::MAX_LEVEL; ++level) {
                SCOPED_TRACE(fmt::format("{} {} {}", Engine::EnumName(workstation), floor, level));
                const IWorkAreaBalance& during = *tutorial.GetWorkAreaBalance(Earth, workstation, floor, level);
                const IWorkAreaBalance& after = *standard.GetWorkAreaBalance(Earth, workstation, floor, level);
                // Equal prices and crews, with a rate that is no lower, mean that a player can
                // change sets at any of these levels without a loss.
                ASSERT_EQ(during.UpgradeCost(), after.UpgradeCost());
                ASSERT_GE(RateOf(after), RateOf(during));
                ASSERT_EQ(during.WorkerCount(), after.WorkerCount());
            }
        }
    }
    EXPECT_EQ(tutorial.GetGameBalance(Earth, 2)->ToString(), standard.GetGameBalance(Earth, 2)->ToString());
}

TEST_F(ContentBalance, BeforeTheirButtonsComeTheElevatorAndTheDeliverersOutrunThePlatform) {
    // The tutorial raises both to level 1 for the first upgrade, and shows their buttons once Platform 1 reaches 10.
    constexpr int HiddenLevel = 1;
    constexpr int ButtonsShowAt = 10;
    for (int level = HiddenLevel; level < ButtonsShowAt; ++level) {
        SCOPED_TRACE(level);
        const Number platform = RateOf(RowOf(tutorial, Earth, Workstation::Platform, level));
        // The chain yields what its slowest link yields, so a minimum equal to the platform's rate
        // means that neither of the other two holds it back. A tie passes.
        const Number chain = std::min({platform, RateOf(RowOf(tutorial, Earth, Workstation::Elevator, HiddenLevel)),
                                       RateOf(RowOf(tutorial, Earth, Workstation::Deliverer, HiddenLevel))});
        EXPECT_EQ(chain, platform);
    }
}

TEST_F(ContentBalance, EachFirstHireFindsWorkForTwoCycles) {
    const auto capacityOf = [&](Workstation workstation) {
        return RowOf(tutorial, Earth, workstation, 0).LoadCapacity();
    };
    // One elevator load is less than two deliverer loads, so two trips are enough to clear it. The
    // elevator in turn can take a whole platform load at once.
    EXPECT_LT(capacityOf(Workstation::Elevator), capacityOf(Workstation::Deliverer) * 2);
    EXPECT_LE(capacityOf(Workstation::Platform), capacityOf(Workstation::Elevator));
    for (const Workstation workstation : Workstations) {
        EXPECT_EQ(RowOf(tutorial, Earth, workstation, 0).WorkerCount(), 1);
        EXPECT_LE(CycleOf(RowOf(tutorial, Earth, workstation, 0)), 7);
    }
}

TEST_F(ContentBalance, TheFirstEarningsBuyAFewPlatformLevels) {
    // Two deliveries, and what is left over from the tutorial's silent upgrade of each area.
    Number wallet = RowOf(tutorial, Earth, Workstation::Platform, 0).LoadCapacity() * 2;
    for (const Workstation workstation : Workstations) {
        wallet +=
            RowOf(tutorial, Earth, workstation, 1).UpgradeCost() - RowOf(tutorial, Earth, workstation, 0).UpgradeCost();
    }
    int bought = 0;
    // Buying starts from level 1, which the tutorial has already reached. The price is taken
    // before the wallet is tested, so the failed purchase is subtracted too: 30 with prices of 10,
    // 15 and 20 goes to 20, 5 and -15, and bought is 2.
    while ((wallet -= RowOf(tutorial, Earth, Workstation::Platform, 1 + bought).UpgradeCost()) >= Number::Zero) {
        ++bought;
    }
    EXPECT_GE(bought, 2);
    EXPECT_LE(bought, 5);

    const GameBalance& firstMission = *tutorial.GetGameBalance(Earth, 0);
    EXPECT_LE(firstMission.GetUnlockCost({}, {}), firstMission.GetScienceGoal({}, {}) * 0.2);
}

TEST_F(ContentBalance, TheMoonsWorkAreasCostSecondsOfEarthsIncome) {
    Number price;
    for (const Workstation workstation : Workstations) {
        price += RowOf(standard, Moon, workstation, 1).UnlockCost();
    }
    // A player who took ten minutes over the fourth rocket had at least this income.
    const Number income = standard.GetGameBalance(Earth, 3)->GetScienceGoal({}, {}) / Number(600);
    EXPECT_LT(price, income * 20);
}

} // namespace
