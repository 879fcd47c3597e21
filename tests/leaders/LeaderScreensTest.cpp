/*
 * Drives the leader screens in a booted game and checks what a player would see there. The tests
 * put leaders, cards or currency in place through the inherited fixture, act on a screen by calls
 * or clicks, then read back card states, labels and visibility. Cards are looked up in the current
 * collection screen, which is why a test opens that screen before it asks for one. The last test
 * works on the speech bubble of the rocket screen instead.
 */
#include "app/SpaceCenterSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "leaders/CollectionCenter.h"
#include "leaders/LeaderBalances.h"
#include "leaders/LeaderTest.h"
#include "leaders/avatar/SuperWorkerTriviaDialogBoxUI.h"
#include "leaders/avatar/SuperWorkerUI.h"
#include "leaders/collection/CollectionCenterUI.h"
#include "leaders/collection/WorkerCardCollectionUI.h"
#include "leaders/detail/UpgradeSuperWorkerUI.h"
#include "missions/screens/RocketUI.h"
#include "production/screens/currency/NoMoneyState.h"
#include "ui/hud/PersistentUI.h"
#include "universe/screens/LockedRegionUI.h"

namespace {

class LeaderScreensTest : public LeaderTest {
protected:
    static CollectionCenterUI& OpenCollection() {
        Session().CollectionCenter()->Open();
        Step(2);
        return CollectionCenterUI::Current();
    }

    static WorkerCollectionCard& CardOf(std::string_view id) {
        return *CollectionCenterUI::Current().CardCollectionUI()->CardOf(id);
    }

    // The path must lead from the root to an object that carries a label; a miss is not handled
    // here.
    static std::string TextAt(Engine::Component& root, std::string_view path) {
        return root.Object().Find(path)->Get<Engine::Label>()->Text();
    }
};

TEST_F(LeaderScreensTest, OneCardIsUnfoldedAndStaysSoWhenAssigned) {
    Recruit("super_worker_02");
    CollectionCenterUI& screen = OpenCollection();
    // This leader was never recruited, yet its card can be unfolded too. It gives the second
    // selection an open card to fold.
    screen.SelectWorker("super_worker_03");
    screen.SelectWorker("super_worker_02");
    EXPECT_FALSE(CardOf("super_worker_03").IsCurrentStateSelected());

    // Asking for the unassigned, selected state by type also checks that the card is in it. The
    // click must lead to the assigned state that is still unfolded, and it assigns to Earth
    // because that is the hangar the fixture entered.
    CardOf("super_worker_02").CurrentState().As<WorkerCollectionCardStateUnassignedSelected>()->AssignButton()->Click();
    EXPECT_TRUE(CardOf("super_worker_02").CurrentState().As<WorkerCollectionCardStateAssignedSelected>());
    EXPECT_EQ(Leaders().GetSuperWorker(Earth).Id(), "super_worker_02");
}

TEST_F(LeaderScreensTest, UnpaidLevelIsNotCelebrated) {
    Recruit("super_worker_02");
    GiveCards("super_worker_02", 10);
    // Ten cards are enough for this level, as the next test shows, which leaves the empty wallet
    // as the only obstacle.
    HardCurrency().SetCurrent(0);
    CollectionCenterUI& screen = OpenCollection();
    screen.LevelUp(CardOf("super_worker_02").WorkerInfo());

    EXPECT_FALSE(screen.UpgradeSuperWorkerUI()->IsActiveSelf());
    EXPECT_TRUE(Session().PersistentUI()->GetNoMoneyState(CurrencyType::Hard)->IsOpen());
}

TEST_F(LeaderScreensTest, SkippedCelebrationStillEndsOnTheNewValues) {
    Recruit("super_worker_02");
    GiveCards("super_worker_02", 10);
    CollectionCenterUI& screen = OpenCollection();
    UpgradeSuperWorkerUI& celebration = *screen.UpgradeSuperWorkerUI();
    int starts = 0;
    bool hasEnded = false;
    // Both handlers must be in place before the level up, since the start is expected during that
    // call, with no frame in between.
    celebration.OnStart.Add(this, [&starts] { ++starts; });
    celebration.OnAnimationEnd.Add(this, [&hasEnded] { hasEnded = true; });

    screen.LevelUp(CardOf("super_worker_02").WorkerInfo());
    EXPECT_EQ(starts, 1);
    // Skips whatever phase is running once a frame, for at most 90 frames. Skipping may shorten
    // the celebration but must not swallow its end event.
    for (int frame = 0; frame < 90 && !hasEnded; ++frame) {
        celebration.SkipPhase();
        Step();
    }
    ASSERT_TRUE(hasEnded);
    const SuperWorkerBalance& reached = LeaderBalances::At("super_worker_02", 2);
    // Recruiting gives level 1, so this is the bonus of level 2. Rounding matters: 0.29 times 100
    // is 28.999... in a double, and cutting it off would expect "-28%" where the label reads
    // "-29%".
    const long percent = std::lround(100 * LeaderBalances::PassiveBonus(reached, PassiveAbilityId::UpgradeCost));
    EXPECT_EQ(TextAt(celebration, "//Cost/Row/Value"), fmt::format("-{}%", percent));
    EXPECT_TRUE(TextAt(celebration, "Stage/Bar/Label").starts_with("0/"));

    Session().CollectionCenter()->Close();
    EXPECT_TRUE(Session().PersistentUI()->IsActiveSelf());
    EXPECT_FALSE(celebration.IsActiveSelf());
}

TEST_F(LeaderScreensTest, NextHangarPanelFollowsTheUnlocks) {
    // Finds the locked region around a card and reads its heading. It needs a leader that is still
    // locked, because the card of an unlocked one has no such region above it.
    const auto headingOver = [](std::string_view id) {
        return TextAt(*CardOf(id).GetInParents<LockedRegionUI>(), "Heading/Label");
    };
    OpenCollection();
    EXPECT_EQ(headingOver("super_worker_07"), "Waiting at Space Station");
    EXPECT_EQ(headingOver("super_worker_09"), "Undiscovered");
    Session().CollectionCenter()->Close();

    Session().LaunchRockets(50);
    Session().Player().SoftCurrencyWallet().SetCurrent(Number(1e30));
    // Asserted, since the headings below mean nothing without the unlock. Afterwards the first
    // card has left its locked region, and the second has moved up from "Undiscovered" to a named
    // place.
    ASSERT_TRUE(Session().UnlockHangar({0, 2}));
    OpenCollection();
    EXPECT_FALSE(CardOf("super_worker_07").GetInParents<LockedRegionUI>());
    EXPECT_EQ(headingOver("super_worker_09"), "Waiting at Mars");
}

TEST_F(LeaderScreensTest, BubbleThatIsHiddenWhileUnfoldingShowsItsTextAndCloses) {
    Recruit("super_worker_02").ChangeHangar(Earth);
    SuperWorkerTriviaUI& overlay = *SpaceCenterSession::Current()->RocketUI()->SuperWorkerUI()->TriviaUI();
    // The bubble starts hidden, and a search without the inactive objects would miss it.
    const auto bubble = overlay.GetInChildren<SuperWorkerTriviaDialogBoxUI>(Engine::Search::IncludeInactive);
    const auto label = bubble->GetInChildren<Engine::Label>(Engine::Search::IncludeInactive);
    Play(30);
    EXPECT_FALSE(bubble->IsActiveSelf());
    ASSERT_TRUE(PlayUntil([&] { return bubble->IsActiveSelf(); }, 11));

    Engine::PointerEvent tap;
    static_cast<Engine::PointerHandler&>(overlay).OnPointerClick(tap);
    // Four frames after the tap the overlay is switched off and on again, which interrupts the
    // unfolding. The bubble must neither stay at "..." nor half faded, and must still close by
    // itself within 16 seconds.
    Step(4);
    overlay.SetActive(false);
    overlay.SetActive(true);
    EXPECT_NE(label->Text(), "...");
    EXPECT_EQ(label->Alpha(), 1);
    EXPECT_TRUE(PlayUntil([&] { return !bubble->IsActiveSelf(); }, 16));
}

} // namespace
