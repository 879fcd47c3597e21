/*
 * Checks the star counter in the HUD and the screen that asks before a purchase. The fixture opens
 * a small hangar and plays one second; the tests then change the wallet and read the counter's
 * text, or answer questions and read the log kept in answers. The expected figures rest on a
 * starting balance of 500 stars.
 */
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "production/HangarTest.h"
#include "production/screens/currency/CurrencyConfirmationUI.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "production/screens/currency/NoMoneyState.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/hud/PersistentUI.h"

namespace {

class CurrencyScreensTest : public HangarTest {
protected:
    CurrencyScreensTest() {
        OpenHangar(10, 10, {10});
        Play(1);
    }

    static PersistentUI& Hud() { return *Session().PersistentUI(); }
    static std::string StarsShown() { return Hud().HardCurrencyUI()->GetInChildren<Engine::Label>()->Text(); }

    // Each callback adds its own word and a space, so answers records which ones ran, how often
    // and in what order. None of them spends anything.
    void Ask(Currency price) {
        Hud().CurrencyConfirmationUI()->ShowConfirmation(
            "Title", "Body", [price] { return price; }, [this] { answers += "confirm "; },
            [this] { answers += "cancel "; }, [this] { answers += "short "; });
    }

    std::string answers;
};

TEST_F(CurrencyScreensTest, TheCounterWaitsForItsIconsAndLandsOnTheWallet) {
    Stars().Earn(1000, CurrencyEarnSource::Other);
    EXPECT_EQ(StarsShown(), "500");
    ASSERT_TRUE(PlayUntil([] { return StarsShown() != "500"; }));
    EXPECT_EQ(StarsShown(), "513");
    Stars().Spend(200);
    Stars().EarnSilent(7, CurrencyEarnSource::Other);
    Play(5);
    // 500 + 1000 - 200 + 7 = 1307: what was spent and silently earned while the counter was still
    // climbing must be included.
    EXPECT_EQ(StarsShown(), "1 307");
}

TEST_F(CurrencyScreensTest, TheCounterDoesNotFreezeWhenItsIconsAreLost) {
    Stars().Earn(100, CurrencyEarnSource::Other);
    Step(5);
    Session().FeedbackManager()->SetParticlesActive(false);
    // No frame is played after the particles are hidden, so the counter must jump to 500 + 100 at
    // once.
    EXPECT_EQ(StarsShown(), "600");
    Stars().Earn(10, CurrencyEarnSource::Other);
    Session().FeedbackManager()->SetParticlesActive(true);
    Stars().Earn(10, CurrencyEarnSource::Other);
    Play(5);
    EXPECT_EQ(StarsShown(), "620");
}

TEST_F(CurrencyScreensTest, EachWayOutOfAConfirmationRunsExactlyOneAction) {
    // The price equals the whole balance, which must still count as affordable.
    Ask({500, CurrencyType::Hard});
    Hud().CurrencyConfirmationUI()->ConfirmationButton()->Click();
    Ask({500, CurrencyType::Hard});
    Hud().CurrencyConfirmationUI()->Close();

    const auto notEnough = Hud().GetNoMoneyState(CurrencyType::Skill);
    Ask({21, CurrencyType::Skill});
    notEnough->Object().Find("//Confirm")->Get<Engine::Button>()->Click();
    Ask({21, CurrencyType::Skill});
    notEnough->Close();
    // Opened directly, it has forgotten the earlier questions.
    notEnough->SetActive(true);
    notEnough->Object().Find("//Confirm")->Get<Engine::Button>()->Click();

    EXPECT_EQ(answers, "confirm cancel short cancel ");
    EXPECT_FALSE(notEnough->IsOpen());
    EXPECT_EQ(Stars().Current(), 500);
}

} // namespace
