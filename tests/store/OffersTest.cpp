/*
 * Checks the offers and the shop in a running game: which badges and entries show, what a purchase
 * takes and gives, and how timers, cooldowns and battery periods hold up when the clock jumps.
 * Remote values are published before the start, or fetched during play, to replace the definitions
 * and settings that a test depends on. Time passes in three ways: Play runs frames, the wall clock
 * is moved while the game runs, and Restart ends the game and comes back, if asked after a time
 * away. The labels and badges follow within the second or so of play that the tests allow before
 * they look.
 */
#include "app/ApplicationSession.h"
#include "engine/ui/CanvasGroup.h"
#include "persistence/GameSaveFile.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/remote/RemoteSettings.h"
#include "store/StoreTest.h"
#include "store/batteries/BatteryDropRate.h"
#include "store/batteries/IncomeBoostOfferRotation.h"
#include "store/bundles/BundleManager.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/offers/OffersManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/purchases/IAPUtils.h"
#include "store/shop/IAPShopUI.h"
#include "store/shop/entries/HardCurrencyIAP.h"
#include "support/Journals.h"
#include "ui/hud/PersistentUI.h"

#include <gmock/gmock.h>

#include <set>

namespace {

class Offers : public StoreTest {};
class Shop : public StoreTest {};

// In seconds, the unit in which Restart takes the time away and the offer duration is set.
constexpr double Day = 86400;

TEST_F(Offers, RegionalBundlesAreEachBoughtOnceEvenWithoutASingleOffer) {
    // Both definitions are patterns for the regional choices and neither is a single offer, which
    // is why the shop has no bundle section at the end.
    Publish(R"({"bundleDefinitionOverride": {"bundleDefinitions": [
        {"bundleId": "com.kestrune.novaquill.bundle.pack7", "hangarId": "P2147483647H2147483647", "currencyAmount": 7},
        {"bundleId": "com.kestrune.novaquill.bundle.pack9", "hangarId": "P2147483647H2147483647", "currencyAmount": 9}]}})");
    Start();

    Click("RegionalBundleOfferBadgeUI");
    EXPECT_FALSE(Shown("Choice3")) << "pack8 has no pattern";
    Buy("Choice1");
    EXPECT_FALSE(Shown("RegionalBundleOfferUI"));

    Click("RegionalBundleOfferBadgeUI");
    // The bought choice disappears while the other keeps its place and name, so the second
    // purchase still goes by Choice2.
    EXPECT_FALSE(Shown("Choice1"));
    Buy("Choice2");
    // The starting 500 and the amounts from the published patterns, each counted once.
    EXPECT_EQ(Stars(), 500 + 7 + 9);
    EXPECT_FALSE(Shown("RegionalBundleOfferBadgeUI"));

    OpenShop();
    EXPECT_FALSE(Shown("Goods/Content/Bundles"));
}

TEST_F(Offers, TheRegionalOfferRunsOutAndReturnsAfterItsCooldown) {
    Start();
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(2));
    Play(1.2f);
    EXPECT_FALSE(Shown("RegionalBundleOfferBadgeUI"));

    const auto& offer = Session().OffersManager().GetOffer<RegionalBundleOffer>();
    // Running out starts the cooldown, so the offer may not return at once; the day away below is
    // enough to end it.
    EXPECT_FALSE(offer.CanShow());
    Restart(Day);
    Play(1.5f);
    EXPECT_TRUE(Shown("RegionalBundleOfferBadgeUI"));
}

TEST_F(Offers, TheRegionalSaleRunsToItsEndThroughNewValuesUntilAnotherSaleComes) {
    // Publishing alone changes nothing in a running game: the values have to be fetched, and the
    // frames give the answer time to arrive and be applied.
    const auto fetch = [](std::string_view values) {
        Publish(values);
        ApplicationSession::Firebase().RemoteConfig().FetchRemoteConfig();
        Step(5);
    };
    Start();
    const auto& offer = Session().OffersManager().GetOffer<RegionalBundleOffer>();
    const auto hoursLeft = [&] { return offer.TimeLeft().TotalHours(); };
    // Held as a copy, because the fetches below recompute the bundles while the comparisons still
    // need the timer and ids of the first sale.
    const BundleDefinition sale = BundleManager::PlayerBundleManager().ActiveRegionalBundles().front().bundle;
    // The timer is in seconds and the comparison in hours. The tolerance of 0.01 hours is 36
    // seconds, enough for the frames played in between but far less than the hour by which each
    // step differs.
    EXPECT_NEAR(hoursLeft(), sale.timer / 3600, 0.01);

    // Values that change something else recompute the bundles, and the same values fetched again do nothing.
    Engine::WallClock::Advance(Engine::TimeSpan::FromHours(1));
    fetch(R"({"idleRewardRatio": 0.3})");
    EXPECT_NEAR(hoursLeft(), sale.timer / 3600 - 1, 0.01);
    Engine::WallClock::Advance(Engine::TimeSpan::FromHours(1));
    fetch(R"({"idleRewardRatio": 0.3})");
    EXPECT_NEAR(hoursLeft(), sale.timer / 3600 - 2, 0.01);

    // Another sale of the same hangar has a period of its own.
    fetch(fmt::format(R"({{"idleRewardRatio": 0.3, "regionBundleDefinitionOverride": {{"regionBundleDefinitions": [
        {{"id": "region_winter", "hangarId": "{}", "offerName": "Main/bundle_region_earth", "timer": 86400,
          "bundleChoices": [{{"bundleId": "{}", "items": [{{"id": "shop_worker_chest_01", "amount": 1}}]}}]}}]}}}})",
                      sale.hangarId, sale.bundleId));
    // The new timer of 86400 seconds is 24 hours, counted from its arrival: the two hours already
    // gone from the first sale are not taken off. The other remote value is the same as before, so
    // the sale is what made the difference.
    EXPECT_NEAR(hoursLeft(), 24, 0.01);
    Play(1.2f);
    EXPECT_TRUE(Shown("RegionalBundleOfferBadgeUI"));
}

TEST_F(Offers, TappingABadgeStartsItsCooldown) {
    Start();
    EXPECT_FALSE(Shown("PiggyBankOfferBadgeUI")) << "600 is below the threshold";
    // The bank holds 600 at the start, too little for its badge, and this lifts it over the
    // threshold. The badge is looked for after a restart.
    Session().Player().PiggyBank().Earn(2000);
    Restart();
    Play(1.5f);
    Click("PiggyBankOfferBadgeUI");
    Click("BundleReminderOfferBadgeUI");

    // The two cooldowns differ in length: in the second row the reminder is back while the piggy
    // bank still waits, and in the third both show.
    for (const auto& [away, reminder, piggyBank] : {std::tuple{0.5, false, false}, {1, true, false}, {2, true, true}}) {
        Restart(away * Day);
        Play(1.5f);
        EXPECT_EQ(Shown("BundleReminderOfferBadgeUI") != nullptr, reminder) << away;
        EXPECT_EQ(Shown("PiggyBankOfferBadgeUI") != nullptr, piggyBank) << away;
    }
}

TEST_F(Offers, StartsThatTheClockHasNotReachedHoldNoOfferLongerThanOneStartedNow) {
    using Engine::TimeSpan;
    Start();
    Session().Player().PiggyBank().Earn(2000);
    const TimeSpan timer =
        TimeSpan::FromSeconds(BundleManager::PlayerBundleManager().ActiveRegionalBundles().front().bundle.timer);
    // The restart is followed by 1.5 seconds of play, so the allowance of two seconds covers that
    // and little more. With a timer of 86400 seconds, what is left must lie above 86398 and not
    // exceed 86400.
    const auto countsDownFromItsWholeTime = [&] {
        const TimeSpan left = Session().OffersManager().GetOffer<RegionalBundleOffer>().TimeLeft();
        return left <= timer && left > timer - TimeSpan::FromSeconds(2);
    };
    OffersModel& saved = Session().Model().offersModel;
    // The list is typed by the base class so that the models of the three offers can stand in it
    // together.
    for (BaseOfferModel* offer : std::initializer_list<BaseOfferModel*>{
             &saved.piggyBankOfferModel, &saved.regionalBundleOfferModel, &saved.bundleReminderOfferModel}) {
        // Just the saved dates move, not the clock, so after the restart the game finds offers
        // that began three years from now.
        offer->lastOfferDate = Engine::DateTime::UtcNow().AddDays(3 * 365);
    }

    // As a save from a clock that ran ahead: the regional bundles count down from their whole time, and the others
    // wait out their cooldowns from now.
    Restart();
    Play(1.5f);
    EXPECT_TRUE(Shown("RegionalBundleOfferBadgeUI"));
    EXPECT_TRUE(countsDownFromItsWholeTime());
    // The same rows as after a tap on the badges: a start in the future has to behave like one
    // made at the restart, neither holding the offer back for years nor letting it through at
    // once.
    for (const auto& [away, reminder, piggyBank] : {std::tuple{0.5, false, false}, {1, true, false}, {2, true, true}}) {
        Restart(away * Day);
        Play(1.5f);
        EXPECT_EQ(Shown("BundleReminderOfferBadgeUI") != nullptr, reminder) << away;
        EXPECT_EQ(Shown("PiggyBankOfferBadgeUI") != nullptr, piggyBank) << away;
    }

    // A clock set back while the badge counts down changes nothing, and it runs out on time.
    ASSERT_TRUE(Shown("RegionalBundleOfferBadgeUI"));
    Engine::WallClock::Advance(TimeSpan::FromHours(20));
    Play(1.2f);
    const TimeSpan left = Session().OffersManager().GetOffer<RegionalBundleOffer>().TimeLeft();
    Engine::WallClock::Move(TimeSpan::FromDays(-2 * 365));
    Play(1.2f);
    // Two years backwards must not add to the time left. It falls by the 1.2 seconds played, as if
    // the clock had not been touched.
    EXPECT_NEAR(Session().OffersManager().GetOffer<RegionalBundleOffer>().TimeLeft().TotalSeconds(),
                left.TotalSeconds() - 1.2, 0.1);
    // Of the time noted above, 1.2 seconds are already played. This leaves 8.8, and the next play
    // brings it to 7.6, so the badge still shows. The ten seconds after that take it below zero.
    Engine::WallClock::Advance(left - TimeSpan::FromSeconds(10));
    Play(1.2f);
    EXPECT_TRUE(Shown("RegionalBundleOfferBadgeUI"));
    Engine::WallClock::Advance(TimeSpan::FromSeconds(10));
    Play(1.2f);
    EXPECT_FALSE(Shown("RegionalBundleOfferBadgeUI"));
}

TEST_F(Offers, BadgesWaitForTheFourthLaunchAndMakeWayForThePiggyBank) {
    const auto save = SampleSave("AfterTutorial");
    // One launch short of the threshold, so the single launch below is the one that brings the
    // badges.
    save->Model().gameSessionModel.totalRocketsLaunched = 3;
    Boot(save);
    EnterHangar();
    EXPECT_FALSE(Shown("Badges"));
    Session().LaunchRockets(1);
    EXPECT_TRUE(Shown("Badges"));

    OpenShop();
    Click("Offers/PiggyBank");
    ASSERT_TRUE(PlayUntil([] { return Shown("Page/Popup/Buy") != nullptr; }, 2));
    EXPECT_FALSE(Shown("PaymentSheet")) << "the shop's entry only leads to the scene";
    EXPECT_FALSE(Shown("Badges"));
    // The object is held on to, so that the same indicator is checked while the piggy bank covers
    // it and again after the return.
    const auto carrierIndicator = Session().PersistentUI()->Object().Find("CarrierIndicator");
    EXPECT_FALSE(carrierIndicator->IsActiveInHierarchy()) << "nothing of the hangar shows over the pig";

    Click("ShopTab/Return");
    Step(2);
    EXPECT_FALSE(Engine::Scenes::Find("PiggyBank"));
    EXPECT_TRUE(Shown("Badges"));
    EXPECT_TRUE(carrierIndicator->IsActiveInHierarchy());
    // The shop made way for the scene and has to be fully opaque again afterwards.
    EXPECT_EQ(Session().IAPManager()->ShopUI()->CanvasGroup()->Alpha(), 1);
}

TEST_F(Shop, ThePiggyBankStaysAwayIfTheShopClosesWhileItLoads) {
    Start();
    OpenShop();
    Click("Offers/PiggyBank");
    // No frame is waited for after the tap, so the shop closes while the scene is still on its
    // way.
    Session().IAPManager()->Close();
    Play(2);
    EXPECT_FALSE(Engine::Scenes::Find("PiggyBank"));
    EXPECT_TRUE(Shown("Badges"));

    OpenShop();
    // The abandoned load must not block a later one, so the same tap has to lead to the scene this
    // time.
    Click("Offers/PiggyBank");
    EXPECT_TRUE(PlayUntil([] { return Shown("Page/Popup/Buy") != nullptr; }, 2));
}

TEST_F(Shop, TheBundleEntryFollowsTheHighestHangarAndGoesAtTheNextOpeningOnceBought) {
    Start();
    OpenShop();
    EXPECT_EQ(TextOf("Bundle/Buy/Label"), "Buy $1.99");
    // Two items and hard currency: three slots, each after the first joined on by a plus sign.
    for (const auto& [slot, isShown, hasPlus] :
         {std::tuple{"Slot0", true, false}, {"Slot1", true, true}, {"Slot2", true, true}, {"Slot3", false, false}}) {
        EXPECT_EQ(Shown(fmt::format("Bundle/Items/{}", slot)) != nullptr, isShown) << slot;
        EXPECT_EQ(Shown(fmt::format("Bundle/Items/{}/Plus", slot)) != nullptr, hasPlus) << slot;
    }
    // The items fill Slot0 and Slot1, and the hard currency comes after them in Slot2.
    EXPECT_EQ(TextOf("Bundle/Items/Slot2/Well/Quantity"), "+300");
    Session().IAPManager()->Close();

    Session().LaunchRockets(200);
    // Far more than the hangars on the way cost, so that a lack of currency does not stop the
    // unlocking.
    Session().Player().SoftCurrencyWallet().Earn(Number(1e60), CurrencyEarnSource::Other);
    while (Session().HighestHangar() != HangarId::Parse("P1H0")) {
        // The assertion also ends the loop: if an unlock were refused, the highest hangar would
        // stay the same and the loop would run forever.
        ASSERT_TRUE(Session().UnlockHangar(Session().NextHangarToUnlock()));
    }
    OpenShop();
    EXPECT_EQ(TextOf("Bundle/Name"), "Explorer Pack");
    EXPECT_EQ(TextOf("Bundle/Buy/Label"), "Buy $9.99");
    Buy("Bundle");
    EXPECT_TRUE(Session().Player().BundleManager().HasConsumedBundle(ProductId("bundle.pack2")));
    // The player's data counts the bundle as consumed at once, but the entry stays until the shop
    // is opened anew.
    EXPECT_TRUE(Shown("Bundle"));
    Session().IAPManager()->Close();
    OpenShop();
    EXPECT_FALSE(Shown("Bundle"));
}

// One bad id spoils the whole override: the well-formed pack1 beside it does not become an active
// single offer either.
TEST_F(Shop, AMistypedHangarInTheBundlesIsAFormatErrorThatChangesNothing) {
    ExpectError("Invalid identification format. P0-H0");
    Publish(R"({"bundleDefinitionOverride": {"bundleDefinitions": [
        {"bundleId": "com.kestrune.novaquill.bundle.pack1", "hangarId": "P0H0", "currencyAmount": 1},
        {"bundleId": "com.kestrune.novaquill.bundle.pack7", "hangarId": "P0-H0", "currencyAmount": 7}]}})");
    Start();
    // The saved game had none on offer, and still has none; it is not taken for a pattern of regional choices either.
    EXPECT_TRUE(Session().Player().BundleManager().ActiveSingleOfferBundles().empty());
    EXPECT_TRUE(Session().Player().BundleManager().ActiveRegionalBundles().empty());
}

TEST_F(Shop, TheRemoteListHidesExactlyItsEntriesButTheBundlesChooseForThemselves) {
    Publish(R"({"disableShopItems": {"entries": ["com.kestrune.novaquill.hardcurrency.package4", "shop_worker_chest_01",
        "com.kestrune.novaquill.bundle.pack1", "com.kestrune.novaquill.bundle.pack7", "EXCHANGE_CHIPS"]}})");
    Start();
    OpenShop();
    for (const char* hidden : {"package4", "shop_worker_chest_01"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    // Package5 and the first chest are neighbours of hidden entries. The chips stay because the
    // list spells them in capitals, so the comparison minds the case. The bundle stays although
    // pack1 is listed, and so does the regional choice below, although pack7 is.
    for (const char* shown : {"package5", "shop_worker_chest_00", "exchange_chips", "Bundle"}) {
        EXPECT_TRUE(Shown(shown)) << shown;
    }
    Session().IAPManager()->Close();
    Click("RegionalBundleOfferBadgeUI");
    EXPECT_TRUE(Shown("Choice1"));
}

TEST_F(Shop, AnEmptyWalletBuysNothing) {
    Start();
    OpenShop();
    Session().Player().HardCurrencyWallet().SetCurrent(0);
    for (const auto& [entry, popup] : {std::pair{"MysteryBattery", "MysteryPopup"},
                                       {"SpecialBattery", "BatteryPopup"},
                                       {"shop_worker_chest_00", "LootBoxPopup"},
                                       {"exchange_chips", "ExchangePopup"}}) {
        Click(entry);
        Click(fmt::format("{}/Frame/Buttons/Buy", popup));
        ASSERT_TRUE(Shown("NoHardCurrency")) << entry;
        EXPECT_FALSE(Shown(popup));
        EXPECT_EQ(EventParameter("ItemTransactionResult", "transaction_result"), "NoMoney");
        // Closed in each round, since a dialog left open would satisfy the next check without a
        // new refusal.
        Click("NoHardCurrency/Frame/Close");
    }
    EXPECT_EQ(Session().Analytics().ItemsBought(), 0);
}

TEST_F(Shop, PricesAndTagsRoundAsPromised) {
    // Each pool is cut down to one battery, so the rotation has no choice and the prices below are
    // known.
    Publish(R"({"incomeBoostOfferSettings": {"mysteryBattery": "shop_mystery_battery_container",
        "specialBatteryDiscount": 0.3, "specialOfferPool": ["boost_income_local_07"],
        "offersPool": [{"options": ["boost_income_local_01"]}]}})");
    Start();
    OpenShop();
    EXPECT_EQ(TextOf("SpecialBattery/Discount/Label"), "-30%");
    // The special battery costs 35 stars after its discount, which takes 500 to 465 and leaves the
    // 20 tickets alone. The ordinary one costs 4 tickets, so the stars stay at 465 while the
    // tickets fall to 16.
    for (const auto& [entry, stars, tickets] : {std::tuple{"SpecialBattery", 465, 20}, {"Battery", 465, 16}}) {
        Click(entry);
        Click("BatteryPopup/Frame/Buttons/Buy");
        EXPECT_EQ(Stars(), stars);
        EXPECT_EQ(Tickets(), tickets);
    }

    // The base package is 100 for 0.99.
    for (const auto& [amount, price, tag] :
         {std::tuple{100.f, .99f, 1}, {201, .99f, 3}, {5e5f, .99f, 999}, {9, 0, 1}}) {
        // The multiplier is the amount per price compared with the base package, rounded up: 201
        // for the same price is 2.01 times as much and shows 3. Half a million would be 5000 and
        // is held to 999. A price of zero cannot be divided by and gives 1.
        EXPECT_EQ(IAPUtils::GetValueTagMultiplier(amount, price), tag) << amount;
    }
    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Both fractions are
    // exact in binary, so no rounding error decides the result.
    EXPECT_EQ((BatteryDropRate{"", 0, 0, 0.125f}.Percent()), 12);
    EXPECT_EQ((BatteryDropRate{"", 0, 0, 0.375f}.Percent()), 38);
}

TEST_F(Shop, StarCreditsReadWithSpacedThousands) {
    Start();
    OpenShop();
    std::vector<std::string> packages;
    for (const auto& package : Engine::Scenes::FindAll<HardCurrencyIAP>()) {
        packages.push_back(package->Object().Find("//Window/Name")->Get<Engine::Label>()->Text());
    }
    // The matcher compares the order as well, so the packages must also be found from the smallest
    // to the largest.
    EXPECT_THAT(packages, testing::ElementsAre("+100", "+550", "+1 200", "+2 600", "+7 000", "+15 000"));
    Buy("Packages/package1");
    EXPECT_EQ(Stars(), 600);

    // The piggy bank's entry follows what it holds while the shop is open.
    Session().Player().PiggyBank().Earn(10000);
    // The bank began with 600, so without a cap this would read 10 600. What it can hold ends at 2
    // 600.
    EXPECT_EQ(TextOf("Offers/PiggyBank/Content/Label"), "+2 600");
}

TEST_F(Shop, BatteryOffersNeverRepeatTheLastTwoPeriods) {
    const auto settings = IncomeBoostOfferSettings::InForce();
    IncomeBoostOfferModel model;
    std::vector<std::vector<std::string>> periods;
    for (int day = 0; day < 30; ++day) {
        // A new model has no offers and is due at once; after that each round's advance of a whole
        // day passes the midnight at which the offers end.
        ASSERT_TRUE(IncomeBoostOfferRotation::IsDue(model));
        IncomeBoostOfferRotation::CreateNewOffers(model, settings);
        EXPECT_EQ(model.offerEndtime.Value(), Engine::DateTime::Now().Date().AddDays(1));
        // Of the ordinary offers, exactly one is paid for with tickets.
        EXPECT_EQ(std::ranges::count(model.activeOffers, CurrencyType::Ad, &IncomeBoostOffer::currencyType), 1);

        periods.push_back({model.activeSpecialOffer});
        for (const IncomeBoostOffer& offer : model.activeOffers) {
            periods.back().push_back(offer.productId);
        }
        // A period has four batteries, the special one and three others. Three periods in a row
        // must give 12 different ids, as a repeat would make the set smaller. The first two days
        // are left out because there are not yet three periods to look back on.
        if (day >= 2) {
            std::set<std::string> recent;
            std::for_each(periods.end() - 3, periods.end(), [&](auto& ids) { recent.insert(ids.begin(), ids.end()); });
            EXPECT_EQ(recent.size(), 3u * 4);
        }
        Engine::WallClock::Advance(Engine::TimeSpan::FromDays(1));
    }
}

TEST_F(Shop, BatteryOffersSurviveAClockThatJumps) {
    Start();
    IncomeBoostOfferModel& model = Session().OffersManager().IncomeBoostOffers();
    // Assigned through the reference, so the running game itself loses its offers and has to make
    // new ones when the shop opens.
    model = IncomeBoostOfferModel();
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(-2));
    OpenShop();
    EXPECT_EQ(model.activeOffers.size(), 3u);

    Session().IAPManager()->Close();
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(3));
    Step();
    // The end lies days back, and the frame just passed moves on by one period, which is not
    // enough. The three frames after it bring the end ahead of the clock again.
    EXPECT_LT(IncomeBoostOfferRotation::TimeLeft(model), Engine::TimeSpan()) << "one period in each frame";
    Step(3);
    EXPECT_GT(IncomeBoostOfferRotation::TimeLeft(model), Engine::TimeSpan());
}

TEST_F(Shop, BatteryOffersWaitNoLongerThanOnePeriodAndAClockSetBackChangesNothing) {
    using Engine::TimeSpan;
    Start();
    OpenShop();
    IncomeBoostOfferModel& model = Session().OffersManager().IncomeBoostOffers();
    const Engine::DateTime now = Engine::DateTime::Now();
    const TimeSpan toMidnight = now.Date().AddDays(1) - now;
    // New offers end at midnight, and the first fresh period below is run down to its last ten
    // seconds, so the test needs a clock that is well before midnight.
    ASSERT_GT(toMidnight, TimeSpan::FromHours(11));

    // A saved end that no period begun before now could reach is held to one offer duration from now; one within reach
    // reads as saved.
    const struct {
        double duration;
        TimeSpan saved, left;
    } cases[] = {
        {Day, TimeSpan::FromDays(3 * 365), TimeSpan::FromDays(1)},
        {Day, TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1), TimeSpan::FromDays(1)},
        {Day, TimeSpan::FromHours(5), TimeSpan::FromHours(5)},
        {3600, TimeSpan::FromDays(3 * 365), TimeSpan::FromHours(1)},
        {3600, TimeSpan::FromMinutes(20), TimeSpan::FromMinutes(20)},
        {3600, TimeSpan::FromMinutes(-5), TimeSpan::FromMinutes(-5)},
    };
    // No frame passes inside the loop, so the clock stands still and the values can be compared
    // exactly.
    for (const auto& [duration, saved, left] : cases) {
        RemoteSettings::Offers::IncomeBoost::OfferDuration.SetValue(static_cast<float>(duration));
        model.offerEndtime = now + saved;
        EXPECT_EQ(IncomeBoostOfferRotation::TimeLeft(model), left) << duration << " s, " << saved.TotalHours() << " h";
        // Due means that the end has passed: five minutes ago is due, twenty minutes ahead is not.
        EXPECT_EQ(IncomeBoostOfferRotation::IsDue(model), left < TimeSpan()) << saved.TotalHours() << " h";
        // The limit is written back into the model, not just applied to the answer: an end three
        // years ahead, with a duration of one hour, now stands one hour from now.
        EXPECT_EQ(model.offerEndtime.Value(), now + left);
    }
    // The last rows left the duration at one hour, and what follows counts on daily periods.
    RemoteSettings::Offers::IncomeBoost::OfferDuration.SetValue(static_cast<float>(Day));

    // The open shop keeps its offers over a clock set back, tells when they change, and changes them then.
    Step();
    // The last row left an end five minutes in the past, so the frame above has made new offers.
    // These are the ones that must outlast the clock's jump.
    const std::string special = model.activeSpecialOffer;
    const TimeSpan period = IncomeBoostOfferRotation::TimeLeft(model);
    const std::string heading = TextOf("Batteries/Heading/Timer");
    Engine::WallClock::Move(TimeSpan::FromDays(-2 * 365));
    Step(2);
    EXPECT_EQ(model.activeSpecialOffer, special);
    EXPECT_EQ(TextOf("Batteries/Heading/Timer"), heading);
    Engine::WallClock::Advance(period - TimeSpan::FromSeconds(10));
    Step(2);
    EXPECT_EQ(model.activeSpecialOffer, special);
    Engine::WallClock::Advance(TimeSpan::FromSeconds(10));
    Step(2);
    // A special battery does not return in the period after its own, so a change of period is
    // certain to show as a different id.
    EXPECT_NE(model.activeSpecialOffer, special);
    EXPECT_GT(IncomeBoostOfferRotation::TimeLeft(model), TimeSpan::FromHours(11));
}

} // namespace
