/*
 * Checks at which launches the game asks for a review, and how a refusal or a remote interval of
 * zero holds the question back. Each test starts in the hangar and launches rockets up to a given
 * total.
 */
#include "engine/ui/Button.h"
#include "services/analytics/Analytics.h"
#include "services/remote/RemoteSettings.h"
#include "services/review/ReviewPopups.h"
#include "support/GameTest.h"
#include "support/Journals.h"
#include "ui/hud/PersistentUI.h"

namespace {

struct Review : GameTest {
    Review() {
        Boot(SampleSave("AfterTutorial"));
        EnterHangar();
    }

    static AskForReviewPopupUI& Prompt() { return *Session().PersistentUI()->AskForReviewUI(); }

    static bool AsksAtLaunch(int total) {
        // Launches just the missing rockets, so the totals within a test have to rise.
        Session().LaunchRockets(total - Session().TotalRocketsLaunched());
        return Prompt().IsActiveSelf();
    }
};

TEST_F(Review, NoPostponesForADayAndOffersFeedback) {
    EXPECT_FALSE(AsksAtLaunch(8));
    ASSERT_TRUE(AsksAtLaunch(9));
    Prompt().Object().Find("//No")->Get<Engine::Button>()->Click();
    EXPECT_EQ(EventParameter("AskForReview", "result"), "False");
    EXPECT_TRUE(Session().PersistentUI()->AskForFeedbackUI()->IsActiveSelf());

    // Launches 9, 14 and 19 are five apart. The one at 14 falls within the day after the refusal
    // and shows nothing.
    EXPECT_FALSE(AsksAtLaunch(14));
    EXPECT_EQ(Session().Analytics().TimesRequestedReview(), 2);
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(1));
    EXPECT_TRUE(AsksAtLaunch(19));
}

TEST_F(Review, APostponementThatTheClockHasNotReachedWaitsADayFromWhenItIsSeen) {
    ASSERT_TRUE(AsksAtLaunch(9));
    Prompt().Object().Find("//No")->Get<Engine::Button>()->Click();
    // The refusal's date now lies two years ahead. The wait is counted anew from launch 14, so one
    // day is enough for launch 19 to ask.
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(-2 * 365));
    EXPECT_FALSE(AsksAtLaunch(14));
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(1));
    EXPECT_TRUE(AsksAtLaunch(19));
}

TEST_F(Review, ARemoteIntervalOfZeroNeverAsks) {
    RemoteSettings::Review::AskAfterLaunches.SetValue(0);
    EXPECT_FALSE(AsksAtLaunch(9));
}

} // namespace
