/*
 * Plays rewarded videos on the local video service and checks what the player gets for them: the
 * callbacks, the tickets, the analytics events and the label of the ad button. The fixture starts
 * a game and writes the start, finish and reward callbacks into one string, so a single comparison
 * covers both their order and their number. A test sets the service's condition, makes the
 * request, lets a few frames pass, and then plays past the end of the video or cuts it short.
 */
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "platform/videos/LocalVideos.h"
#include "platform/videos/RewardedVideos.h"
#include "store/StoreTest.h"
#include "store/ads/AdButtonUI.h"
#include "store/ads/AdManager.h"
#include "support/Journals.h"

namespace {

class Ads : public StoreTest {
public:
    Ads() {
        Start();
        AdManager::OnAdStart.Add(this, [this] { heard += "start "; });
        AdManager::OnAdFinish.Add(this, [this] { heard += "finish "; });
    }
    void Request() {
        // What the previous request wrote must go, or the comparison would see two videos in one
        // string.
        heard.clear();
        AdManager::DisplayAd(AdSource::IdleReward, [this] { heard += "reward "; });
        Step(3);
    }

    std::string heard;
};

TEST_F(Ads, TheRewardIsGrantedOnceInEitherOrder) {
    for (const auto& [condition, order] : {std::pair{"on", "start reward finish "}, {"late", "start finish reward "}}) {
        const int before = Tickets();
        Platform::SetCondition("video", condition);
        Request();
        Play(LocalVideos::VideoSeconds + 1);
        EXPECT_EQ(heard, order);
        EXPECT_EQ(Tickets(), before + 5);
    }
}

TEST_F(Ads, TheGameStandsStillAndClosingEarlyPaysNothing) {
    OpenShop();
    Request();
    const double gameTime = Engine::Time::Now();
    Play(1);
    EXPECT_EQ(Engine::Time::Now(), gameTime);

    Engine::Input::FeedKey(Engine::Key::Back);
    Step(3);
    EXPECT_EQ(heard, "start finish ");
    EXPECT_EQ(Tickets(), 20);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_TRUE(Session().IAPManager()->IsOpen()) << "the key was the video's";
}

TEST_F(Ads, AFailureIsReportedOnceAndNotWithTheNextVideo) {
    ExpectError("ErrorCode: PlacementsAdsCap");
    Platform::SetCondition("video", "524");
    Request();
    // A refused request calls none of the three, so the game is not told of a start that has no
    // finish.
    EXPECT_EQ(heard, "");

    Platform::SetCondition("video", "on");
    Request();
    Play(LocalVideos::VideoSeconds + 1);
    EXPECT_EQ(EventParameter("AdComplete", "ad_result"), "Rewarded");
}

TEST_F(Ads, AVideoThatOpensAgainIsNoLongerTheRequests) {
    Request();
    Play(LocalVideos::VideoSeconds + 1);
    EXPECT_EQ(EventParameter("AdStart", "ad_source"), "IdleReward");

    // The service shows a video that nobody asked for since.
    Platform::Get<IRewardedVideos>().Show("IdleReward");
    Play(LocalVideos::VideoSeconds + 1);
    // The source belongs to one request and is used up by its video, so a video without a request
    // reports -1 instead of the last source.
    EXPECT_EQ(EventParameter("AdStart", "ad_source"), "-1");

    AdManager::DisplayAd(AdSource::InstantBoost, [] {});
    Play(LocalVideos::VideoSeconds + 1);
    EXPECT_EQ(EventParameter("AdStart", "ad_source"), "InstantBoost");
}

TEST_F(Ads, EveryVideoPaysFiveTicketsAndTheMilestonesAreReported) {
    const int before = Tickets();
    for (int video = 0; video < 10; ++video) {
        Request();
        Play(LocalVideos::VideoSeconds + 1);
    }
    EXPECT_EQ(Tickets(), before + 10 * 5);
    std::vector<std::string> milestones;
    std::ranges::copy_if(EventNames(), std::back_inserter(milestones),
                         [](const std::string& name) { return name.starts_with("AdsWatched"); });
    EXPECT_EQ(milestones, (std::vector<std::string>{"AdsWatched5", "AdsWatched10"}));
}

TEST_F(Ads, TheButtonSaysWhyThereIsNoVideo) {
    const auto button = Make("use: UI/Store/AdButton")->Get<AdButtonUI>();
    button->Setup("Double it");
    // The conditions add up from row to row: in the third the video is back while the network is
    // still off, so the missing network decides the text.
    for (const auto& [service, state, term] : {std::tuple{"video", "off", "loading_text"},
                                               {"network", "off", "generic_no_internet"},
                                               {"video", "on", "generic_no_internet"}}) {
        Platform::SetCondition(service, state);
        Play(1.1f);
        EXPECT_EQ(button->Text()->Text(), Engine::Localization::Translate(term));
    }
    Platform::SetCondition("network", "on");
    Play(1.1f);
    EXPECT_EQ(button->Text()->Text(), "Double it");
}

} // namespace
