/*
 * Follows an artifact resource from the wallet through its goals to the reward. Claims are tried
 * one short of the goal, at it and twice in a row, and the balance is read again after a restart
 * and after a crash.
 */
#include "ChallengeTest.h"

#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/artifacts/ArtifactObjectivesDatabase.h"
#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "production/Player.h"
#include "support/Journals.h"

namespace {

using ArtifactObjectives = ChallengeTest;

constexpr ArtifactResource Water = ArtifactResource::Water;

ArtifactResourceWallet& WaterWallet() {
    return GameTest::Session().Player().ArtifactResourcesWallets().GetWallet(Water);
}

TEST(ArtifactGoals, RepeatAfterTheLast) {
    const ArtifactResourceObjective objective{.goals = {{.goalValue = 10}, {.goalValue = 20}, {.goalValue = 30}}};
    // Levels count from 0 and wrap: level 3 is the first goal again, and four goals sum to 10 + 20
    // + 30 + 10 = 70. At level 1 the first 10 are used up, so 25 earned leave 15.
    EXPECT_EQ(objective.GetByLevel(3).goalValue, 10);
    EXPECT_EQ(objective.GetGoalSum(4), 70);
    EXPECT_EQ(objective.GetCurrentProgress(25, 1), 15);
}

TEST_F(ArtifactObjectives, AClaimPaysOnceAndTheSurplusCarriesOver) {
    Begin(QuietSave());
    ArtifactObjectiveManager& objectives = Session().ArtifactObjectiveManager();
    const ArtifactResourceGoal& goal = objectives.CurrentGoal(Water);
    const int stars = Stars();

    WaterWallet().Earn(goal.goalValue - 1, CurrencyEarnSource::Other);
    EXPECT_FALSE(objectives.CanUpgradeAny());
    // One short of the goal, a claim must change nothing.
    objectives.UpgradeResource(Water);
    EXPECT_EQ(Stars(), stars);

    WaterWallet().Earn(1, CurrencyEarnSource::Other);
    EXPECT_TRUE(objectives.CanUpgradeAny());
    WaterWallet().Earn(3, CurrencyEarnSource::Other);
    objectives.UpgradeResource(Water);
    // Only 3 are left after the first claim, so the second pays nothing.
    objectives.UpgradeResource(Water);
    EXPECT_EQ(Stars(), stars + goal.reward.Currency().Amount());
    EXPECT_EQ(EventParameter("ArtifactResourceClaimed", "resource_level"), "0");

    Restart();
    EXPECT_EQ(WaterWallet().CurrentProgress(), 3);
}

TEST_F(ArtifactObjectives, ALaunchPaysItsResourceOnceEvenIfTheGameDies) {
    Begin(QuietSave());
    Launch();
    AwaitResults();
    const int paid = WaterWallet().Current();
    EXPECT_GT(paid, 0);
    Crash();
    Play(1);
    // A second payment on loading would raise the balance, and an unsaved one would lower it.
    EXPECT_EQ(WaterWallet().Current(), paid);
}

} // namespace
