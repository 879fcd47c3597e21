#include "gamedata/balance/BalanceDatabase.h"
#include "missions/results/EndGameUI.h"
#include "production/areas/BaseWorkArea.h"
#include "tutorial/TutorialTest.h"

namespace {

using enum TutorialStepId;
constexpr auto Main = TutorialSequenceId::Main;

class MainSteps : public TutorialTest {
protected:
    static bool IsRunning(TutorialStepId step) { return Tutorial().InProgress(Main, step); }

    static void PlayInto(TutorialStepId step) {
        for (int rounds = 0; rounds < 100 && !IsRunning(step); ++rounds) {
            FollowTutorial();
        }
        ASSERT_TRUE(IsRunning(step));
    }
};

TEST_F(MainSteps, TheFirstHangarAndItsThreeAreasArePaidForOnceWhateverTheRestarts) {
    Boot();
    EXPECT_EQ(Session().TutorialModel().dynamicSequence.steps.size(), 18u);
    while (IsRunning(GreetPlayerGalaxy)) {
        Play(1);
        TapCompanion();
    }
    ASSERT_TRUE(IsRunning(EnterFirstSpaceCenter));
    Restart();
    Play(1);
    EXPECT_EQ(Stage::Coins().Current(),
              BalanceDatabase::Instance().GetHangarBalance(HangarId::FirstHangar)->UnlockCost());
    Tap(*PointedAt());
    Restart();
    Play(1);
    Tap(*PointedAt());
    ASSERT_TRUE(IsRunning(HireDeliverer));
    Restart();
    EXPECT_EQ(Stage::Coins().Current(), Number(300));
}

TEST_F(MainSteps, ACrashInTheFirstLaunchCountsItOnceAndShowsNoResults) {
    Boot();
    PlayInto(TutorialStepId::BuyPayload);
    EXPECT_TRUE(std::ranges::all_of(Mission().AllWorkAreas(), &BaseWorkArea::AutoWork));
    Launch();
    Crash();
    EXPECT_TRUE(IsRunning(FirstPlanetProgress));
    EXPECT_FALSE(Session().EndGameUI()->IsOpen());
    EXPECT_EQ(Session().TotalRocketsLaunched(), 1);
}

} // namespace
