/*
 * Checks how published values reach the game's settings, first with a manager on its own and then
 * in a running game. Values are published by writing a file in the cloud folder; a fetch reads it,
 * activates what is new and tells the listeners, who then read the settings. Activated values are
 * also kept on disk, so a restart finds them without a network. Some settings hold their value
 * until the next start, which is why several tests restart before reading again. The last test
 * compares the settings' defaults with the documentation page.
 */
#include "app/ApplicationSession.h"
#include "engine/assets/Asset.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/ui/Button.h"
#include "foundation/text/Parsing.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "platform/LocalRemoteValues.h"
#include "platform/Platform.h"
#include "production/Player.h"
#include "production/wallets/Currency.h"
#include "rewards/idle/IdleRewardUI.h"
#include "services/cloud/FirebaseManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/remote/RemoteSettings.h"
#include "support/GameTest.h"
#include "ui/hud/PersistentUI.h"

using namespace RemoteSettings;

namespace {

// The fixture itself plays the Firebase manager that the config manager is built on, so a test can
// switch availability with a plain flag.
class RemoteConfig : public EngineTest, public IFirebaseManager {
protected:
    RemoteConfig() { Restart(); }
    // Drops the provider that Restart put in place, so that it does not outlive the test.
    ~RemoteConfig() override { Platform::Reset(); }

    bool Available() const override { return isAvailable; }

    void Restart() {
        // The old provider's cache must be on disk before the new one is made, or the values of
        // the earlier run could be missing.
        Engine::Worker::Drain();
        Platform::Provide<IRemoteValues, LocalRemoteValues>();
        manager.emplace(*this);
        // The listener belongs to the manager just built, so each restart adds it again. The list
        // of ratios is not cleared and therefore spans the restarts. Reading the setting inside
        // the callback proves that the new value is in place before anyone is told.
        manager->OnFetchApplied.Add(this, [this] { appliedRatios.push_back(IdleReward::IdleRewardRatio.Value()); });
    }

    void Fetch(std::string_view published) {
        Engine::Files().WriteAtomically(Engine::Application::CloudFolder() / "RemoteValues.json", published);
        manager->FetchRemoteConfig();
        // The answer does not come within the call, so a few steps let it arrive and be applied.
        Step(5);
    }

    bool isAvailable = true;
    std::optional<RemoteConfigManager> manager;
    /// What a listener read each time that it was told of new values.
    std::vector<float> appliedRatios;
};

TEST_F(RemoteConfig, ListenersReadTheNewValuesAndARemovedKeyGoesBack) {
    // Text and plain numbers are both accepted: " TRUE " is read without its blanks and in any
    // case, and "1,000.5" with its thousands separator as 1000.5.
    Fetch(R"({"idleRewardRatio": "0.25", "waitForAd": " TRUE ", "idleRewardCap": "1,000.5", "rouletteMaxSpins": 9})");
    EXPECT_TRUE(manager->FetchSuccessfulDuringThisSession());
    EXPECT_TRUE(Ads::WaitForAd.Value());
    EXPECT_EQ(IdleReward::IdleRewardCap.Value(), 1000.5f);
    EXPECT_EQ(RemoteSettings::BoostRoulette::MaxSpins.Value(), 9);

    Fetch("{}");
    // An empty publication removes the ratio, which falls back to its default of 0.2, and this too
    // is told to the listeners.
    EXPECT_EQ(appliedRatios, (std::vector{0.25f, 0.2f}));
}

TEST_F(RemoteConfig, OnlyValuesThatAreNotActiveYetAreTold) {
    // The first values are news, though they are the defaults.
    Fetch("{}");
    Fetch(R"({"idleRewardRatio": 0.25})");
    Fetch(R"({"idleRewardRatio": 0.25})");
    EXPECT_EQ(appliedRatios, (std::vector{0.2f, 0.25f}));
    // Despite its name this follows the latest fetch: the second one brought news, the third
    // repeated it and so turns this false, while the fetch still counts as answered.
    EXPECT_FALSE(manager->FetchSuccessfulDuringThisSession());
    EXPECT_TRUE(manager->FetchAnsweredDuringThisSession());

    // Nor are those that an earlier run activated.
    Restart();
    EXPECT_FALSE(manager->FetchAnsweredDuringThisSession());
    Fetch(R"({"idleRewardRatio": 0.25})");
    EXPECT_EQ(IdleReward::IdleRewardRatio.Value(), 0.25f);
    EXPECT_TRUE(manager->FetchAnsweredDuringThisSession());
    Fetch(R"({"idleRewardRatio": 0.3})");
    // The first fetch after the restart brought the stored 0.25 again and added no entry; only 0.3
    // did.
    EXPECT_EQ(appliedRatios, (std::vector{0.2f, 0.25f, 0.3f}));
    EXPECT_TRUE(manager->FetchSuccessfulDuringThisSession());
}

TEST_F(RemoteConfig, ABadValueKeepsTheCurrentOne) {
    // Gives two settings a value other than the default, so that keeping the current value can be
    // told from falling back to the default.
    Fetch(R"({"idleRewardRatio": 0.5, "randomRewardsCustomPrice": {"currencyType": 1, "value": 7}})");
    // One error is expected for each bad key, which shows that a bad value does not stop the
    // others from being looked at. They are announced before the fetch that logs them.
    for (const char* key :
         {"idleRewardRatio", "waitForAd", "rouletteMaxSpins", "randomRewardsCustomPrice", "instantBoostCustomPrice"}) {
        ExpectError(std::string("Failed to parse remote value. Key=") + key);
    }
    Fetch(R"({"idleRewardRatio": "abc", "waitForAd": "1", "rouletteMaxSpins": "2.5", "randomRewardsCustomPrice": "{",
              "instantBoostCustomPrice": {"currencyType": 1, "value": "fifty"}})");
    EXPECT_EQ(IdleReward::IdleRewardRatio.Value(), 0.5f);
    EXPECT_FALSE(Ads::WaitForAd.Value());
    // "2.5" is no whole number and is refused rather than rounded, so the default of 4 stays.
    EXPECT_EQ(RemoteSettings::BoostRoulette::MaxSpins.Value(), 4);
    EXPECT_EQ(RandomRewards::CustomPrice.Value()->value, 7);
    // This price never had a good value, so it is still absent, whereas the random rewards keep
    // their 7.
    EXPECT_EQ(InstantBoost::CustomPrice.Value(), nullptr);
}

TEST_F(RemoteConfig, ValuesOutliveARestartWithoutNetworkAndFrozenOnesWaitForIt) {
    Fetch(R"({"playerMissionsMaxMissions": 5, "idleRewardRatio": 0.5})");
    // A frozen setting: the 5 has arrived, but this run goes on with the default of 3.
    EXPECT_EQ(RemoteSettings::PlayerMissions::MaxMissions.Value(), 3);

    Restart();
    Platform::SetCondition("network", "off");
    // The empty publication cannot be reached without a network. Had it been read, the ratio would
    // be back at 0.2, so the 0.5 below can only come from the stored values.
    Fetch("{}");
    EXPECT_EQ(RemoteSettings::PlayerMissions::MaxMissions.Value(), 5);
    EXPECT_EQ(IdleReward::IdleRewardRatio.Value(), 0.5f);
    EXPECT_FALSE(manager->FetchSuccessfulDuringThisSession());
}

TEST_F(RemoteConfig, AFailedCycleChangesNothing) {
    Fetch("not JSON");

    ExpectError("ErrorCode: Throttled");
    Platform::SetCondition("remote", "throttled");
    Fetch(R"({"idleRewardRatio": 0.5})");

    ExpectError("Remote config disabled.");
    // Lifts the throttling, so that the last cycle fails for want of the service alone.
    Platform::SetCondition("remote", "on");
    isAvailable = false;
    Fetch(R"({"idleRewardRatio": 0.5})");

    EXPECT_TRUE(appliedRatios.empty());
    EXPECT_EQ(IdleReward::IdleRewardRatio.Value(), 0.2f);
}

TEST_F(RemoteConfig, OverridesReachTheBalance) {
    Fetch(R"({"balanceOverrideV2": {"entries": [{"hangar": "P0H0", "mission": 0, "goal": 77, "payload": 7}]}})");
    // The tables are loaded after the fetch, since this checks that loading picks up the published
    // override for mission 0.
    BalanceDatabase balance(BalanceTableSet::Load(true));
    EXPECT_EQ(balance.GetGameBalance(HangarId::FirstHangar, 0)->GetScienceGoal({}, {}), Number(77));
}

struct RemoteConfigInTheGame : GameTest {
    static void Publish(std::string_view values) {
        Engine::Files().WriteAtomically(Engine::Application::CloudFolder() / "RemoteValues.json", values);
    }

    /// What the next hourly fetch would do.
    static void PublishAndFetch(std::string_view values) {
        Publish(values);
        ApplicationSession::Firebase().RemoteConfig().FetchRemoteConfig();
        Step(5);
    }

    static Engine::Ref<IdleRewardUI> IdlePopup() { return Session().PersistentUI()->IdleRewardUI(); }

    /// Comes back to the hangar after so many seconds, to the idle reward's popup.
    static void StayAway(double seconds) {
        Engine::Application::SetPaused(true);
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(seconds));
        Engine::Application::SetPaused(false);
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // goes on without an open popup.
        ASSERT_TRUE(PlayUntil([] { return IdlePopup()->IsOpen(); }, 3));
    }

    static double CollectIdleReward() {
        const auto& coins = Session().Player().SoftCurrencyWallet();
        // A copy, because the click changes the wallet. Both readings sit right around the click,
        // so coins earned at other times are not counted. The popup must be open.
        const Number before = coins.Current();
        IdlePopup()->Object().Find("//Collect")->Get<Engine::Button>()->Click();
        return (coins.Current() - before).ToDouble();
    }
};

TEST_F(RemoteConfigInTheGame, APublishedValueArrivesWithoutBeingAskedFor) {
    // Published before the boot and with no fetch asked for, so the value can arrive only if the
    // game fetches by itself.
    Publish(R"({"idleRewardRatio": "0.5", "playerMissionsMaxMissions": 2})");
    Boot(SampleSave("AfterTutorial"));
    EXPECT_TRUE(PlayUntil([] { return IdleReward::IdleRewardRatio.Value() == 0.5f; }, 5));
    EXPECT_EQ(RemoteSettings::PlayerMissions::MaxMissions.Value(), 3);

    Restart();
    EXPECT_EQ(RemoteSettings::PlayerMissions::MaxMissions.Value(), 2);
}

TEST_F(RemoteConfigInTheGame, AChangedFileChangesWhatTheRunningGamePays) {
    Boot(SampleSave("AfterTutorial"));
    EnterHangar();
    StayAway(600);
    const double usual = CollectIdleReward();
    Play(1);

    PublishAndFetch(R"({"idleRewardRatio": 0.6})");
    StayAway(600);
    // Both absences last 600 seconds, so the payments differ by the ratio alone: 0.6 over the
    // default 0.2 is 3.
    EXPECT_NEAR(CollectIdleReward() / usual, 3, 0.05);
}

TEST_F(RemoteConfigInTheGame, AScreenGivesWayToItsNewVariantOnlyOnceItIsClosed) {
    Boot(SampleSave("AfterTutorial"));
    EnterHangar();
    StayAway(600);
    const Engine::Ref<IdleRewardUI> first = IdlePopup();

    // There is no such variant, so the default one is made anew.
    PublishAndFetch(R"({"idleRewardVariant": 7})");
    EXPECT_EQ(IdlePopup(), first);
    CollectIdleReward();
    // The reference turns null when the closed popup is destroyed, which is the moment the new
    // variant may take its place.
    ASSERT_TRUE(PlayUntil([&] { return !first; }, 3));

    const Engine::Ref<IdleRewardUI> second = IdlePopup();
    PublishAndFetch(R"({"idleRewardVariant": 7})");
    // The same variant number is no news, so the popup that was just made must not be replaced
    // again.
    EXPECT_EQ(IdlePopup(), second);
    StayAway(600);
    EXPECT_GT(CollectIdleReward(), 0);
}

TEST(ContentRemoteValues, EveryKeyIsDocumentedWithItsDefault) {
    // Each row of the table reads "| `key` | type | default | meaning |".
    std::map<std::string, std::string> documented;
    const std::string page = Engine::Assets::ReadText("../docs/remote-values.md").value();
    for (const std::string_view line : Parsing::Split(page, '\n')) {
        if (line.starts_with("| `")) {
            // The row begins and ends with a bar, so cell 0 is empty, the key is in cell 1 and the
            // default in cell 3.
            const std::vector<std::string_view> cells = Parsing::Split(line, '|');
            ASSERT_GE(cells.size(), 5u) << line;
            // Takes off the blanks and then the backtick at each end: five characters with their
            // backticks leave the middle three.
            const std::string key(Parsing::Trim(cells[1]).substr(1, Parsing::Trim(cells[1]).size() - 2));
            // Inserting fails for a key that already has a row, so duplicates are caught here.
            EXPECT_TRUE(documented.emplace(key, Parsing::Trim(cells[3])).second) << line;
        }
    }

    for (const BaseRemoteConfigObject* value : BaseRemoteConfigObject::All()) {
        const std::string& text = value->DefaultText();
        const std::string expected = text.empty() ? "none" : text == R"({"entries":[]})" ? "no entries" : text;
        // A key without a row reads as an empty text, which matches no expected default, since an
        // absent one is written "none".
        EXPECT_EQ(documented[value->Key()], expected) << value->Key();
    }
    // By now every setting's key is in the map, so a larger count means a row for a key that no
    // setting has.
    EXPECT_EQ(documented.size(), BaseRemoteConfigObject::All().size());
}

} // namespace
