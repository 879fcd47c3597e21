/*
 * Checks the store's content databases against one another: products with their names and
 * pictures, bundles with the hangars they belong to, batteries with their prices, and loot boxes
 * with their contents. Most of it reads the databases directly; where hangars or shop entries are
 * needed, a test first boots a save or opens the shop. The bundle test shares one helper for the
 * limits on what a bundle may hold.
 */
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/text/Localization.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "gamedata/databases/RewardDatabases.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "store/StoreTest.h"
#include "store/batteries/BatteryDropRate.h"
#include "store/batteries/IncomeBoostOfferRotation.h"
#include "store/bundles/BundleDatabases.h"
#include "store/shop/entries/LootBoxIAP.h"

#include <set>

namespace {

class ContentStore : public StoreTest {};

// Hard currency takes one of a bundle's four slots, so a bundle with an amount above zero may hold
// three items and one without may hold four.
void ExpectFits(const std::vector<BundleItem>& items, int currencyAmount) {
    EXPECT_LE(items.size(), currencyAmount > 0 ? 3u : 4u);
    for (const BundleItem& item : items) {
        EXPECT_TRUE(CatalogDatabase::Instance().TryGetCatalogItem(item.id)) << item.id;
        EXPECT_GT(item.amount, 0);
    }
}

TEST_F(ContentStore, EveryProductIsListedWithANameAndAPicture) {
    Platform::Get<IStore>().Initialize();
    Step(2);
    std::vector ids{ProductId("hardcurrency.piggybank")};
    // The pack numbers jump from 2 to 7, so they are listed instead of counted.
    for (const int pack : {1, 2, 7, 8, 9, 10}) {
        ids.push_back(ProductId(fmt::format("bundle.pack{}", pack)));
    }
    for (int package = 1; package <= 6; ++package) {
        ids.push_back(ProductId(fmt::format("hardcurrency.package{}", package)));
        EXPECT_GT(IAPManager::GetProduct(ids.back())->payoutQuantity, 0);
    }
    for (const std::string& id : ids) {
        EXPECT_TRUE(IAPManager::GetProduct(id)) << id;
        EXPECT_TRUE(Engine::Localization::HasTerm(id)) << id;
        EXPECT_TRUE(IAPSpriteDatabase::Instance().GetProductSprite(id)) << id;
    }
}

TEST_F(ContentStore, EveryHangarHasARegionalOfferWithIdsOfItsOwn) {
    std::map<std::string, int> patterns;
    std::set<std::string> singleOffers;
    for (const BundleDefinition& bundle : BundleDefinitionDatabase::Instance().BundleDefinitions()) {
        ExpectFits(bundle.items, bundle.currencyAmount);
        // A definition without a valid hangar is a pattern for regional choices, and its currency
        // amount is kept by id. One with a hangar is a single offer.
        if (HangarId::Parse(bundle.hangarId) == HangarId::Invalid) {
            patterns[bundle.bundleId] = bundle.currencyAmount;
        } else {
            singleOffers.insert(bundle.bundleId);
        }
    }
    Boot(SampleSave("LateGame"));
    // With a hangar left to unlock, the loop below would cover just a part of them and still pass.
    ASSERT_EQ(Session().NextHangarToUnlock(), HangarId::Invalid);
    for (const HangarId hangar : Session().AvailableHangars()) {
        const auto region = RegionBundleDefinitionDatabase::Instance().FindForHangar(hangar).value();
        EXPECT_TRUE(Engine::Localization::HasTerm(region.offerName));
        EXPECT_EQ(region.bundleChoices.size(), 3u) << "the screen has three entries";
        for (const BundleChoice& choice : region.bundleChoices) {
            EXPECT_FALSE(singleOffers.contains(choice.bundleId));
            // A choice brings its own items but takes the currency amount from the pattern with
            // its id. An id without a pattern makes at() throw, which fails the test.
            ExpectFits(choice.items, patterns.at(choice.bundleId));
        }
    }
}

TEST_F(ContentStore, BatteryPoolsAreDisjointAndPriced) {
    const auto settings = IncomeBoostOfferSettings::InForce();
    EXPECT_EQ(settings.specialBatteryDiscount, 0.3f);
    EXPECT_GE(settings.specialOfferPool.size(), 3u);
    EXPECT_EQ(settings.offersPool.size(), 3u);

    std::vector<std::string> ids = settings.specialOfferPool;
    for (const IncomeBoostOfferPool& pool : settings.offersPool) {
        EXPECT_GE(pool.options.size(), 3u);
        ids.insert(ids.end(), pool.options.begin(), pool.options.end());
    }
    for (const std::string& id : ids) {
        const auto& prices = IncomeBoostCatalog::Instance().GenerateIncomeBoostItem(id).virtualCurrencyPrices;
        EXPECT_TRUE(prices.starCredits > 0 && prices.adCurrency > 0) << id;
        // The list joins the special pool and the ordinary pools, so a count of one rules out a
        // battery in two pools as well as one listed twice in the same pool.
        EXPECT_EQ(std::ranges::count(ids, id), 1) << id;
    }

    const CatalogItem& mystery = LootBoxCatalog::Instance().GenerateLootBox(settings.mysteryBattery);
    EXPECT_EQ(mystery.container.resultTableContents.size(), 1u);
    EXPECT_NO_THROW(DropRatesOf(mystery));
}

TEST_F(ContentStore, EverySoldBoxIsComplete) {
    Start();
    OpenShop();
    const auto entries = Engine::Scenes::FindAll<LootBoxIAP>();
    // An empty list would let the loop pass without checking a single box.
    EXPECT_FALSE(entries.empty());
    for (const auto& entry : entries) {
        const ContainerCustomData& data = LootBoxCatalog::Instance().GenerateLootBox(entry->Id()).ContainerData();
        EXPECT_GT(entry->Price().IntValue(), 0) << entry->Id();
        EXPECT_NE(data.tier, Tier::Default) << entry->Id();
        EXPECT_FALSE(data.drawSettings.empty()) << entry->Id();
        EXPECT_TRUE(LootBoxObjectDatabase::Instance().GetById(entry->Id())) << entry->Id();
    }
}

} // namespace
