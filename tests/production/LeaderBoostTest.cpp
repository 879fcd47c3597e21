/*
 * Checks what a leader's boost does to the work areas, the hangar's effects and the wallet, and
 * how multipliers and their texts are worked out. The leader tests open a hangar first, since
 * Assign needs the running session, then trigger the boost and play time until it has acted or
 * ended.
 */
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/MissionBuilder.h"
#include "production/HangarTest.h"
#include "production/areas/ElevatorCables.h"
#include "production/boosts/BoostFx.h"
#include "production/boosts/WorkAreaBoost.h"
#include "production/boosts/WorkerBoostTexts.h"
#include "production/workers/Worker.h"

namespace {

class LeaderBoostTest : public HangarTest {
protected:
    static constexpr std::string_view OutputLeader = "super_worker_01";
    static constexpr std::string_view CoinLeader = "super_worker_03";

    // The items must be in the inventory before the upgrade. Its result is checked with EXPECT,
    // because ASSERT cannot be used in a function that returns a value.
    static SuperWorker& Assign(std::string_view id) {
        Session().Player().Inventory().Add(CatalogDatabase::Instance().GetCatalogItem(id), 5);
        SuperWorker& leader = Session().SuperWorkerManager().GetSuperWorker(id);
        EXPECT_TRUE(leader.Upgrade());
        leader.ChangeHangar(Earth);
        return leader;
    }

    static bool IsHangarEffectOn(WorkerBoostEffect effect) {
        const auto effects = Mission().MissionBuilder()->GetInChildren<BoostFxManager>();
        return effects->Get<BoostFxContainer>()->Find(effect)->IsActiveSelf();
    }

    static void ExpectIncomeToGoOn() {
        const Number before = Coins().TotalEarned();
        Play(20);
        EXPECT_GT(Coins().TotalEarned(), before);
    }
};

TEST_F(LeaderBoostTest, ASecondStartDoesNotSquareTheBoostAndItsEndClearsIt) {
    OpenHangar(60, 60, {60});
    SuperWorker& leader = Assign(OutputLeader);
    const float bonus = leader.ActiveSkills().AllSkills().at(0).CurrentBonus();
    leader.BoostManager().TriggerBoost();
    leader.BoostManager().SetRemainingDuration(5);
    // Applying the skill twice would give bonus * bonus here, for example 2.25 for a bonus of 1.5.
    EXPECT_EQ(Platform(0).WorkAreaBoost().ProductionMultiplier(), bonus);
    EXPECT_TRUE(IsHangarEffectOn(WorkerBoostEffect::MultiplyOutput));

    Play(7);
    EXPECT_EQ(Platform(0).WorkAreaBoost().ProductionMultiplier(), 1);
    EXPECT_FALSE(IsHangarEffectOn(WorkerBoostEffect::MultiplyOutput));
}

TEST_F(LeaderBoostTest, EachEngineerPaysCoinsEveryFiveSecondsUntilTheLeaderLeaves) {
    OpenHangar(60, 60, {60});
    SuperWorker& leader = Assign(CoinLeader);
    int payments = 0;
    Coins().OnEarnSilent.Add(this, [&](Number, CurrencyEarnSource source, SourcePosition) {
        payments += source == CurrencyEarnSource::CoinGenerationBoost;
    });
    leader.BoostManager().TriggerBoost();
    Play(6);
    // At a five-second interval, two payments fit into six seconds only if the first one comes
    // within the first second.
    EXPECT_EQ(payments, 2 * Platform(0).WorkerCount());

    payments = 0;
    leader.RemoveFromCurrentHangar();
    Play(6);
    EXPECT_EQ(payments, 0);
    EXPECT_FALSE(IsHangarEffectOn(WorkerBoostEffect::SoftCurrencyGeneration));
}

TEST_F(LeaderBoostTest, LeaderHangarAndMissionCanChangeInTheMiddleOfARide) {
    OpenHangar(60, 60, {60, 30});
    const auto playUntilRiding = [] {
        // Elevator() looks up the current mission on every call, so this lambda still works after
        // the mission has been replaced.
        ASSERT_TRUE(PlayUntil([] { return Elevator().Workers()[0]->Object().Position().y > 1; }));
    };
    playUntilRiding();
    const auto oldCrew = Platform(0).FloorData().activeWorkers;
    const auto cables = Elevator().GetInChildren<ElevatorCables>();
    Assign(CoinLeader).BoostManager().TriggerBoost();
    Step(2);
    ASSERT_TRUE(cables);
    // The cables were found before the crew changed: the same object must survive and now sit
    // inside the present first worker.
    EXPECT_TRUE(cables->Object().IsInside(Elevator().Workers()[0]->Object()));
    EXPECT_NE(Platform(0).FloorData().activeWorkers, oldCrew);

    playUntilRiding();
    Session().ChangeGameContext(Moon);
    Step();
    Session().ChangeGameContext(Earth);
    playUntilRiding();
    Mission().EndMission();
    ExpectIncomeToGoOn();
}

TEST_F(LeaderBoostTest, SkillsMultiplyOnlyThePhasesThatTheyName) {
    using enum WorkerBoostEffect;
    OpenHangar(10, 10, {10});
    WorkAreaBoost boost;
    boost.AddRange(Deliverers().Workers(), {{MixedSpeeds, 0.5f}, {TripTime, 0.8f}, {WorkSpeed, 0.7f}});
    // The trip gets 0.5 * 0.8 = 0.4, loading 0.5 alone and unloading 0.5 * 0.7 = 0.35: MixedSpeeds
    // reaches all three phases, TripTime and WorkSpeed one each.
    EXPECT_FLOAT_EQ(boost.TripTimeMultiplier(), 0.4f);
    EXPECT_FLOAT_EQ(boost.LoadSpeedMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(boost.UnloadSpeedMultiplier(), 0.35f);
    EXPECT_EQ(boost.UpgradeCostMultiplier(), 1);
}

TEST(WorkerBoostTexts, ShowValuesAsThePlayerThinksOfThem) {
    using enum WorkerBoostEffect;
    using WorkerBoostEffectUnitExtensions::ToSuffixedValueString;
    // A time multiplier is shown as its inverse, 1 / 0.5 = 2, while an output multiplier is shown
    // as it is. Below, 12.7 is rounded to 13, and TripTime has no text at all.
    EXPECT_EQ(ToSuffixedValueString(MixedSpeeds, 0.5f), "2x");
    EXPECT_EQ(ToSuffixedValueString(SoftCurrencyGeneration, 0.25f), "25%");
    EXPECT_EQ(ToSuffixedValueString(MultiplyOutput, 1.5f), "1.5x");
    EXPECT_EQ(ToSuffixedValueString(SuperDrops, 12.7f), "13x");
    EXPECT_EQ(ToSuffixedValueString(TripTime, 0.5f), "");
}

} // namespace
