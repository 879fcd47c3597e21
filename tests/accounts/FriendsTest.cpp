/*
 * Follows the friends from a social sign-in through the local cache to the leaderboard's rows and
 * the pictures, against simulated services. Names are read from the player's social user and texts
 * from the rows on screen, so data and display are checked separately. The player is Robin with
 * the id 1000, whose own launches are published beside the friends'. The smaller tests at the end
 * cover row colours, picture keys, the wiping of the cache and Base64 without a sign-in.
 */
#include "accounts/AccountsTest.h"
#include "accounts/cloud/CloudStorageHandler.h"
#include "accounts/screens/FacebookLoginPopupUI.h"
#include "accounts/screens/social/SocialLeaderboardUI.h"
#include "accounts/screens/social/SocialPopupUI.h"
#include "accounts/screens/social/SocialUserPictureUI.h"
#include "accounts/social/LocalSocialUser.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/Base64.h"
#include "platform/accounts/local/LocalCloudStorage.h"
#include "support/FlakyDisk.h"
#include "ui/hud/PersistentUI.h"

namespace {

using Names = std::vector<std::string>;

class Friends : public AccountsTest {
public:
    static Names FriendNames() {
        Names names;
        for (const auto& user : Me().SocialUser()->FriendList()) {
            names.push_back(user->Name());
        }
        return names;
    }

    // The label may be a path below the row, such as Position/Number. Every row must have it, as
    // the result of Find is dereferenced.
    static Names Column(std::string_view label) {
        Names texts;
        for (const auto& row : SocialPopupUI::Current().GetAllInChildren<SocialUserEntryUI>()) {
            texts.push_back(row->Object().Find(label)->Get<Engine::Label>()->Text());
        }
        return texts;
    }

    static std::shared_ptr<SocialUserPicture> PictureAt(const std::string& url) {
        return std::make_shared<SocialUserPicture>(FacebookPicture{{url, "key"}});
    }
};

TEST_F(Friends, ArriveWithTheirPicturesStayWithoutANetworkAndLeaveWithTheAccount) {
    const Names players{"Maya", "Theo", "Ingrid", "Kenji", "Lucía", "Omar", "Noor"};
    Boot(SaveWith(8));
    JoinSocialNetwork();
    EXPECT_EQ(FriendNames(), players);
    EXPECT_EQ(Errors(), Names{});
    // The sign-in publishes the player's own launches too, here the 8 of the save.
    EXPECT_EQ(Finish(CloudStorageHandler::DownloadJson<SocialUserStats>("socialUser/1000")).rocketsLaunched, 8);

    SocialPopupUI::Current().OpenLeaderboardUI();
    // The friend list has an order of its own. The leaderboard ranks by launches and puts the
    // player among the friends, here in sixth place.
    EXPECT_EQ(Column("Name"), (Names{"Omar", "Maya", "Theo", "Ingrid", "Kenji", "Robin", "Lucía", "Noor"}));
    // Gives the pictures time to arrive while there is a network, since one is asked for offline
    // below.
    Settle();

    Platform::SetCondition("network", "off");
    Restart();
    EXPECT_EQ(FriendNames(), players);
    EXPECT_EQ(Me().SocialUser()->Name(), "Robin");
    EXPECT_TRUE(Finish(Me().SocialUser()->FriendList().front()->Picture()->GetPicture()));

    SocialAccount().SignOut(true);
    EXPECT_EQ(FriendNames(), Names{});
    EXPECT_EQ(Me().SocialUser()->Name(), "Me");
    EXPECT_TRUE(SocialUserLocalStorage().GetKnownUsers().empty());
}

TEST_F(Friends, OneWhoCannotBeReadIsSkippedAndForgottenAfterTenDays) {
    Boot(SaveWith(4));
    JoinSocialNetwork();
    // This is Theo's object. At first his cached entry keeps him among the seven.
    LocalCloudStorage::Plant("socialUser/2002.json.gzip", "junk");
    EXPECT_TRUE(Finish(Me().SocialUser()->FetchFriends()));
    EXPECT_TRUE(WasLogged("Failed to fetch user: 2002"));
    EXPECT_EQ(FriendNames().size(), 7u);

    // Goes just past the ten days. The others are read again by the next fetch and stay, while
    // Theo's last good read is now too old.
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(10.1));
    EXPECT_TRUE(Finish(Me().SocialUser()->FetchFriends()));
    EXPECT_EQ(FriendNames(), (Names{"Maya", "Ingrid", "Kenji", "Lucía", "Omar", "Noor"}));
}

TEST_F(Friends, WithoutThePermissionNothingIsFetchedOrPublished) {
    Boot(SaveWith(4));
    JoinSocialNetwork("withhold");
    // The sign-in itself succeeds, so it is the withheld permission alone that stops the fetching
    // and the publishing.
    EXPECT_TRUE(SocialAccount().Authenticated());
    EXPECT_FALSE(Finish(Me().SocialUser()->FetchFriends()));
    EXPECT_FALSE(Engine::Files().Exists(LocalCloudStorage::FileOf("socialUser/1000.json.gzip")));
}

TEST_F(Friends, LeaderboardListsTheBestTwentyAndThePlayerEvenWithUnknownHangars) {
    Boot(SaveWith(4));
    SocialAccount().SetAutoSignIn(true);
    // An empty name leads to the same data folder, so this quits the game and lets the cache be
    // filled while none is running.
    SwitchToDevice("");
    std::vector<IncomingSocialUserStats> crowd;
    for (int number = 0; number < 25; ++number) {
        crowd.push_back({{std::to_string(number), "Friend", {{.isSilhouette = true}}},
                         {.hangarMax = HangarId(99, 0), .rocketsLaunched = 50}});
    }
    SocialUserLocalStorage cache;
    cache.AddOrUpdate(crowd);
    cache.Flush();
    // Keeps the sign-in from replacing the prepared crowd with friends from the cloud.
    Platform::SetCondition("network", "off");
    Boot();

    SocialPopupUI::Current().OpenLeaderboardUI();
    const Names places = Column("Position/Number");
    // All 25 friends have 50 launches and the player has 4, which makes the player number 26. The
    // list shows the best 20 and then the player, 21 rows in all, so index 19 reads 20 and index
    // 20 reads 26.
    ASSERT_EQ(places.size(), 21u);
    EXPECT_EQ(places[19], "20");
    EXPECT_EQ(places[20], "26");
    // The first row's friend has a hangar that the game does not know, which leaves the location
    // empty.
    EXPECT_EQ(Column("Location").front(), "");
    EXPECT_EQ(Column("Location").back(), "Moon");
}

using LeaderboardRow = EngineTest;

TEST_F(LeaderboardRow, FriendsTakeTheColoursInTurnByPlaceOrKeepTheirOwnWithoutAny) {
    const auto friendUser = std::make_shared<SocialUser>(FacebookProfile{"7", "Maya", {{.isSilhouette = true}}},
                                                         SocialUserStats{.rocketsLaunched = 3});
    struct Colors {
        Engine::Color row;
        Engine::Color position;
        bool operator==(const Colors&) const = default;
    };
    const auto colorsAt = [&](std::string_view colors, std::size_t position) {
        // Doubled braces come out of fmt as single ones, and {0} puts the same colours into both
        // lists.
        const auto row = Make(fmt::format("use: UI/Accounts/LeaderboardRow\n"
                                          "SocialUserEntryUI: {{backgroundColors: {0}, positionBackgroundColors: {0}}}",
                                          colors));
        row->Get<SocialUserEntryUI>()->Setup(friendUser, position);
        return Colors{row->Get<Engine::Image>()->GetColor(), row->Find("Position")->Get<Engine::Image>()->GetColor()};
    };
    constexpr Engine::Color red{1, 0, 0};
    constexpr Engine::Color green{0, 1, 0};
    EXPECT_EQ(colorsAt(R"(["#ff0000", "#00ff00"])", 0), (Colors{red, red}));
    // With two colours, position 3 takes index 3 % 2 = 1, which is green.
    EXPECT_EQ(colorsAt(R"(["#ff0000", "#00ff00"])", 3), (Colors{green, green}));

    // An untouched row supplies the expected colours, so the test holds when the layout's own
    // colours change.
    const auto own = Make("use: UI/Accounts/LeaderboardRow");
    EXPECT_EQ(colorsAt("[]", 4),
              (Colors{own->Get<Engine::Image>()->GetColor(), own->Find("Position")->Get<Engine::Image>()->GetColor()}));
}

TEST_F(Friends, PictureComesOnlyFromAWebAddressAndOnlyForWhoeverIsStillShown) {
    Boot(SaveWith(4));
    const auto outside = PictureAt("simulated-storage://socialUser/2001.json.gzip");
    EXPECT_FALSE(Finish(outside->GetPicture()));
    EXPECT_TRUE(WasLogged("It is not a web address."));
    EXPECT_TRUE(outside->Placeholder());

    const auto slot = Engine::Instantiate<SocialUserPictureUI>("UI/Accounts/Picture");
    const auto maya = PictureAt("simulated-picture://Maya");
    slot->Setup(maya);
    // The slot gets another user before Maya's picture has loaded. When hers arrives late, it must
    // not appear here.
    slot->Setup(std::make_shared<SocialUserPicture>());
    Settle();
    EXPECT_FALSE(slot->Object().Find("Photo")->IsActiveSelf());
    // Her picture has loaded by now, so it shows at once, without another wait.
    slot->Setup(maya);
    EXPECT_TRUE(slot->Object().Find("Photo")->IsActiveSelf());

    const auto damaged = Engine::FromJson<std::shared_ptr<SocialUserPicture>>(
        R"({"uri": "simulated-picture://Theo", "placeholder": false, "cachedPicture": "n*t base64"})");
    // The cached text cannot be decoded, so the picture has to come from its address again and
    // take the damaged text's place.
    EXPECT_TRUE(Finish(damaged->GetPicture()));
    EXPECT_NE(Engine::ToJson(damaged).find(R"("cachedPicture":"iVBORw0KGgo)"), std::string::npos);
}

TEST_F(Friends, InvitationClosesWhenThePlayerTakesItUp) {
    Boot(SaveWith(4));
    Platform::SetCondition("social", "accept");
    const auto popup = Engine::Instantiate<FacebookLoginPopupUI>("Popups/FacebookLoginPopup",
                                                                 Session().PersistentUI()->PopupsContainer());
    popup->Open();
    Step();
    ASSERT_TRUE(popup->IsOpen());
    Click(*popup, "//Connect");
    // Checked before anything settles: the popup closes on the click and does not wait for the
    // sign-in to end.
    EXPECT_FALSE(popup->IsOpen());
    Settle();
    EXPECT_FALSE(FriendNames().empty());
}

TEST(SocialUserPicture, OnlyAnotherCacheKeyMakesANewPicture) {
    const auto keyed = [](const char* key) {
        return std::make_shared<SocialUserPicture>(FacebookPicture{{"uri", key}});
    };
    // Each case holds the present picture, the key that comes in and whether the picture is kept.
    // With no picture at all, a new one is made even for an empty key.
    const std::vector<std::tuple<std::shared_ptr<SocialUserPicture>, std::string, bool>> cases{
        {keyed(""), "", true},   {keyed("a"), "a", true}, {keyed("a"), "b", false},
        {keyed(""), "a", false}, {keyed("a"), "", false}, {nullptr, "", false},
    };
    for (auto [picture, key, isKept] : cases) {
        // This second reference keeps the old picture alive, so a new one cannot be given the same
        // address and pass for it.
        const auto before = picture;
        SocialUserPicture::Refresh(picture, FacebookPicture{{"uri", key}});
        EXPECT_EQ(picture == before, isKept) << (before ? before->CacheKey() : "none") << " to " << key;
        EXPECT_EQ(picture->CacheKey(), key);
    }
}

using SocialCache = GameTest;

TEST_F(SocialCache, AWipeThatDoesNotReachTheDiskSaysSo) {
    // The cause is only a warning, as the cache costs no progress.
    ExpectError("Failed to wipe social cache on disk");
    FlakyDisk disk(Engine::Application::DataFolder());
    // Allows no change at all, so the wipe fails at its first one.
    disk.FailAfter(0, std::errc::io_error);
    SocialUserLocalStorage().WipeAllCache();
    Step(3);
}

TEST(Base64, PadsAsTheStandardSays) {
    // One byte left over is padded with two signs, two bytes with one, and six bytes need none.
    // The last case has bytes above 0x7f, which are negative where char is signed: 0xff 0xfe 0xfd
    // splits into 63, 63, 59 and 61, which gives //79.
    const std::pair<std::string, std::string> cases[]{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

} // namespace
