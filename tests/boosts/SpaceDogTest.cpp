/*
 * Plays whole visits of a dog that walks into the hangar and offers a timed boost, taken free, for
 * a video or for hard currency, or refused. The fixture writes the number of earlier claims into
 * the save, starts the game and keeps the latest visitor in one reference. Tests wait for that
 * reference to fill or empty and measure the gaps on the engine's clock. The expected times build
 * on a boost of 60 seconds.
 */
#include "boosts/BoostTest.h"
#include "boosts/instant/InstantBoostManager.h"
#include "boosts/instant/screens/InstantBoostFeedback.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenSurvey.h"
#include "persistence/GameSessionModel.h"
#include "platform/Platform.h"
#include "production/Player.h"
#include "services/remote/RemoteSettings.h"
#include "support/Journals.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/world/WorldInteractableActor.h"
#include "ui/world/WorldInteractableActorIndicatorUI.h"

class SpaceDog : public BoostTest {
protected:
    static InstantBoostManager& Manager() { return InstantBoostManager::Current(); }

    void Start(int claimsSoFar, const std::shared_ptr<GameSaveFile>& save = SmallHangar()) {
        // The count must be in the save before BoostTest::Start loads it. With 0 the next offer is
        // free, with 1 it has to be paid for.
        save->Model().gameSessionModel.instantBoost.totalInteractionCount = claimsSoFar;
        BoostTest::Start(save);
        Manager().OnInstantBoostActorSpawn.Add(this, [this](WorldInteractableActorInstance& body) { dog = body; });
    }

    void OpenOffer() {
        Manager().ForceVisit();
        // The tap needs the dog in view, and it takes a moment to walk in.
        Play(2.5f);
        Tap("SpaceDog");
    }

    /// Plays until the dog has gone and the next one has come.
    double SecondsToNextVisit() {
        // The clock starts at the call, so the result includes whatever time the present dog still
        // stays. With no dog there, the first wait ends at once.
        const double start = Engine::Time::Now();
        PlayUntil([this] { return !dog; });
        // The limit of 200 exceeds the longest gap expected here, 180. A dog that never comes
        // shows as a wrong number in the caller's check, since the wait's own result is dropped.
        PlayUntil([this] { return dog != nullptr; }, 200);
        return Engine::Time::Now() - start;
    }

    // Nothing here clears it: the waits rely on the reference reading as empty once the actor is
    // gone.
    Engine::Ref<WorldInteractableActorInstance> dog;
};

TEST_F(SpaceDog, WalksInFromOutOfSightAndGivesTheFirstBoostFree) {
    Start(0);
    ASSERT_TRUE(PlayUntil([this] { return dog != nullptr; }, 30));
    // Looked at right on the spawn, before the dog has walked in; it may come from either side.
    EXPECT_GT(std::abs(dog->Object().Position().x), 5);
    Play(2.5f);
    Tap("SpaceDog");
    Tap("Free");
    EXPECT_EQ(Boosts().TotalMultiplier(), 25);
    EXPECT_TRUE(IsShown("25x"));
    EXPECT_NEAR(Manager().TimeLeft().TotalSeconds(), 60, 0.1);
    EXPECT_FALSE(Manager().IsFreeInteraction());
    // By the time this wait is over, the 60 seconds of the boost have long passed, so the checks
    // below see the plain multiplier.
    EXPECT_NEAR(SecondsToNextVisit(), 180, 0.5);
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_TRUE(IsShown("1x"));
}

TEST_F(SpaceDog, LaterBoostsCostAWholeVideo) {
    Start(1);
    OpenOffer();
    Tap("Watch");
    // A skipped video gives nothing but leaves the offer open, so "Watch" can be tapped again.
    Tap("SkipVideo");
    EXPECT_FALSE(Manager().IsActive());

    Tap("Watch");
    WatchVideo();
    EXPECT_NEAR(Manager().TimeLeft().TotalSeconds(), 60, 0.1);
}

TEST_F(SpaceDog, CanBeBoughtAtTheRemotePrice) {
    Start(1);
    RemoteSettings::InstantBoost::CustomPrice.Refresh(R"({"currencyType": 1, "value": 30})");
    const int stars = Session().Player().HardCurrencyWallet().Current();
    OpenOffer();
    Tap("Buttons/Pay");
    // The first tap only asks for a confirmation. The button that bears the price makes the
    // purchase.
    EXPECT_FALSE(Manager().IsActive());
    Tap("30");
    EXPECT_TRUE(Manager().IsActive());
    EXPECT_EQ(Session().Player().HardCurrencyWallet().Current(), stars - 30);
}

TEST_F(SpaceDog, BoostLosesNoTimeToAVideoAndDelaysTheDogAfterARestart) {
    Start(0);
    Manager().ApplyBoost();
    Play(20);
    // The video comes from the roulette, so the running boost has no part in it and must stand
    // still meanwhile.
    Tap("RouletteBadge/Slide");
    Tap("Spin");
    const double before = Manager().TimeLeft().TotalSeconds();
    WatchVideo();
    EXPECT_NEAR(Manager().TimeLeft().TotalSeconds(), before, 0.5);

    Manager().ApplyBoost();
    EXPECT_EQ(Boosts().TotalMultiplier(), 25) << "A second claim renews the boost";
    Restart(20);
    Manager().OnInstantBoostActorSpawn.Add(this, [this](WorldInteractableActorInstance& body) { dog = body; });
    // The second claim set the boost back to 60 seconds and 20 passed during the restart, which
    // leaves 40. The dog comes 30 seconds after the end.
    EXPECT_NEAR(SecondsToNextVisit(), 40 + 30, 3);
}

TEST_F(SpaceDog, WaitsForAnOpenOfferAndReturnsSoonAfterARefusal) {
    Start(1);
    OpenOffer();
    // Longer than the 20 seconds an ignored dog stays, so only the open offer can have kept it.
    Play(30);
    ASSERT_TRUE(dog);
    const int gifts = Session().Model().randomRewards.iteration;
    Engine::Input::FeedKey(Engine::Key::Back);
    EXPECT_NEAR(SecondsToNextVisit(), 45, 0.5);
    EXPECT_EQ(Session().Model().randomRewards.iteration, gifts + 1) << "A refusal counts as a dismissed gift";
    // The previous wait ended as this dog arrived, so its full stay of 20 seconds comes before the
    // 45 until the next.
    EXPECT_NEAR(SecondsToNextVisit(), 20 + 45, 0.5) << "An ignored dog stays for its whole time";
}

TEST_F(SpaceDog, LeavesWithTheHangarAndIsReportedOnce) {
    Start(1);
    Manager().ForceVisit();
    Session().ChangeGameContext({0, 1});
    Step(2);
    EXPECT_FALSE(dog);
    EXPECT_EQ(std::ranges::count(EventNames(), "InstantBoost"), 1);
}

TEST_F(SpaceDog, IndicatorLeadsDownFromATallTowerAndCoversNoOtherButton) {
    Start(1, SampleSave("AfterTutorial"));
    // From the top of the tower the ground is out of sight. The mission opens on the ground, and the buttons over the
    // hangar follow the camera's jump by the next frame.
    HangarCameraManager::Current()->CameraDrag()->MoveToTop();
    Step();
    Manager().ForceVisit();
    // On its way the dog passes below the first platform's button, which stands at the foot of the view.
    for (int frame = 0; frame < 210; ++frame) {
        Step();
        const auto items = Engine::ScreenSurvey::Items();
        const auto isIndicator = [](const Engine::ScreenSurvey::Item& item) {
            return item.object->GetInParents<WorldInteractableActorIndicatorUI>() != nullptr;
        };
        const auto indicator = std::ranges::find_if(items, isIndicator);
        for (const auto& item : items) {
            // In a frame without the indicator there is nothing to compare. The indicator's own
            // parts are left out, as they would overlap themselves.
            if (indicator != items.end() && item.isTappable && !isIndicator(item)) {
                ASSERT_TRUE(item.area.Intersection(indicator->area).IsEmpty())
                    << item.object->Path() << " after " << frame << " frames";
            }
        }
    }
    ASSERT_FALSE(IsShown("SpaceDog"));
    Tap("Indicator");
    Play(1);
    EXPECT_TRUE(IsShown("SpaceDog"));
}

TEST_F(SpaceDog, CanBeMadeToWaitForAVideo) {
    Platform::SetCondition("video", "off");
    Start(1);
    RemoteSettings::Ads::WaitForAd.SetValue(true);
    // Outlasts the 30 seconds within which the first visit otherwise comes, so the missing video
    // is what holds the dog back.
    EXPECT_FALSE(PlayUntil([this] { return dog != nullptr; }, 35));
    Platform::SetCondition("video", "on");
    EXPECT_TRUE(PlayUntil([this] { return dog != nullptr; }, 5));
}

TEST_F(SpaceDog, GlowKeepsOffTheCentres) {
    Start(0);
    Manager().ApplyBoost();
    // Looked up anew at each call, because the glow comes and goes with the screens.
    const auto glows = [] { return Session().FeedbackManager()->GetInChildren<InstantBoostFeedback>() != nullptr; };
    EXPECT_TRUE(glows());
    Tap("ShopTab/Button");
    EXPECT_FALSE(glows());
    Play(1);
    Engine::Input::FeedKey(Engine::Key::Back);
    EXPECT_TRUE(PlayUntil(glows, 2));
    // One second more than the boost lasts.
    Away(61);
    Play(1.1f);
    EXPECT_FALSE(glows());
}
