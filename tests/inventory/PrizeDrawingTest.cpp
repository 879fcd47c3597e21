/*
 * Checks how prizes are drawn from drop tables: weights, nesting, the rules for leaders and the
 * number of cards per region. Draws are random, so the tests use many of them and compare counts
 * with a margin. Leader tables differ from plain ones in that they respect the hangars the player
 * has and need settings for variety.
 */
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/catalog/ContainerRewardCountCalculator.h"
#include "inventory/catalog/DropTablePrizeDrawer.h"
#include "support/EngineTest.h"

namespace {

class PrizeDrawingTest : public EngineTest {
protected:
    PrizeDrawingTest() { BalanceDatabase::Initialize(BalanceDatabase::GenerateDefault()); }

    std::vector<HangarId> hangars{HangarId::FirstHangar};
    // The lambda reads hangars anew at each call, so a test can open another hangar after the
    // drawer has been built.
    DropTablePrizeDrawer drawer{SuperWorkerPrizeDrawer([this] { return hangars; })};
};

TEST_F(PrizeDrawingTest, DrawsFollowTheWeightsThroughNestedTables) {
    const DropTable table{"mixed", {{"", "plain", 1}, {"", "never", 0}, {"TableId", "missions_cards_table_easy", 3}}};
    const auto prizes = drawer.DrawItems(table, 4000, nullptr);
    const auto plain = std::ranges::count(prizes, "plain");
    // The weights sum to 4, so "plain" is expected 4000 * 1 / 4 = 1000 times. The standard
    // deviation is about 27, which makes a miss by more than 100 very rare.
    EXPECT_NEAR(static_cast<double>(plain), 1000, 100);
    // Whatever is not "plain" must come from the nested table, which leaves no room for the entry
    // of weight 0.
    EXPECT_EQ(std::ranges::count(prizes, "missions_cards_00"), 4000 - plain);
}

TEST_F(PrizeDrawingTest, LeadersComeOnlyFromAvailableHangars) {
    const DropTable table{"SUPER_WORKER_TABLE_2", {{"", "super_worker_01", 1}, {"", "super_worker_05", 1000}}};
    const PrizeDrawSettings both{"", 2, 2};
    // Despite its weight of 1000 this leader is not drawn while its hangar is closed, even though
    // the settings ask for two different ones.
    EXPECT_EQ(std::ranges::count(drawer.DrawItems(table, 50, &both), "super_worker_05"), 0);
    EXPECT_EQ(drawer.DrawPrize(table), "super_worker_01");

    hangars.emplace_back(0, 1);
    EXPECT_GT(std::ranges::count(drawer.DrawItems(table, 50, &both), "super_worker_05"), 40);
    // Drawing items from a leader table requires settings; DrawPrize above, which takes a single
    // prize, does without them.
    EXPECT_THROW(drawer.DrawItems(table, 1, nullptr), Engine::InvalidOperation);
}

TEST_F(PrizeDrawingTest, VarietyStopsShortOfItsMaximum) {
    const DropTable& table = CatalogDatabase::Instance().GetDropTable(DropTable::SUPER_WORKER_TABLE);
    const PrizeDrawSettings settings{"", 2, 4};
    std::set<std::size_t> varieties;
    for (int box = 0; box < 40; ++box) {
        const auto cards = drawer.DrawItems(table, 300, &settings);
        varieties.insert(std::set(cards.begin(), cards.end()).size());
    }
    // The upper bound is exclusive: 2 and 4 allow two or three different leaders. The 40 boxes
    // make it almost certain that both turn up, and 300 cards leave room for each chosen leader to
    // appear.
    EXPECT_EQ(varieties, (std::set<std::size_t>{2, 3}));
}

TEST_F(PrizeDrawingTest, OnlyTheMainLeaderTableGrowsWithTheRegions) {
    const std::vector<std::array<int, 3>> countRegionAndCards{{3, 0, 3},   {3, 3, 6},   {10, 1, 11},
                                                              {10, 4, 17}, {45, 1, 50}, {45, 3, 60}};
    for (const auto [count, region, cards] : countRegionAndCards) {
        EXPECT_EQ(ContainerRewardCountCalculator::GetCount({0, region}, "super_worker_table", count), cards);
        // Unlike the main table, one whose id merely begins with the same text keeps its count, so
        // the id must match as a whole.
        EXPECT_EQ(ContainerRewardCountCalculator::GetCount({0, region}, "super_worker_table_rare", count), count);
    }
}

} // namespace
