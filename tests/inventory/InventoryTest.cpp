/*
 * Exercises an Inventory over a bare model and analytics counters, with no scene: adding,
 * stacking, removing, opening boxes and announcing what came in. Stackable items share one
 * instance that counts remaining uses, while boxes each keep an instance of their own. The last
 * two tests leave the inventory aside and check how the custom properties of an item are written
 * to JSON and read back.
 */
#include "inventory/Inventory.h"

#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "leaders/SkillUpgradeInfo.h"
#include "services/analytics/AnalyticsModel.h"
#include "support/EngineTest.h"

namespace {

// Builds an item that need not exist in the catalogue, with just the fields that adding and
// stacking depend on.
CatalogItem MakeItem(std::string id, bool isStackable, std::uint32_t uses = 1) {
    CatalogItem item;
    item.itemId = std::move(id);
    item.isStackable = isStackable;
    item.consumable.usageCount = uses;
    return item;
}

class InventoryTest : public EngineTest {
protected:
    InventoryTest() { BalanceDatabase::Initialize(BalanceDatabase::GenerateDefault()); }

    // Members are built in the order of declaration, so the model and the analytics must stand
    // above the inventory that is built from them.
    InventoryModel model;
    AnalyticsModel analytics;
    Inventory inventory{model,
                        DropTablePrizeDrawer(SuperWorkerPrizeDrawer([] { return std::vector{HangarId::FirstHangar}; })),
                        analytics};
};

TEST_F(InventoryTest, StackGrowsByItsUsesAndGoesWithTheLastOne) {
    const CatalogItem pair = MakeItem("pair", true, 2);
    const auto stack = inventory.Add(pair, 3);
    EXPECT_EQ(inventory.Add(pair, 1), stack);
    // Uses are counted, not copies: 3 items of 2 uses make 6, and one more item makes 8.
    EXPECT_EQ(stack->remainingUses, 8u);

    // The same instance listed seven times loses one use for each mention, which leaves 8 - 7 = 1.
    inventory.Remove(std::vector(7, stack));
    EXPECT_EQ(inventory.GetById("pair")->remainingUses, 1u);
    inventory.Remove(stack->itemInstanceId);
    EXPECT_TRUE(inventory.Items().empty());
}

TEST_F(InventoryTest, MisuseChangesNothing) {
    EXPECT_THROW(inventory.Add(MakeItem("stack", true), -1), std::invalid_argument);
    EXPECT_THROW(inventory.Add(MakeItem("single", false), 2), Engine::InvalidOperation);
    // Removing an unknown id logs an error rather than throwing, and the expectation has to be set
    // before the call that logs it.
    ExpectError("InstanceId: nothing");
    inventory.Remove("nothing");
    EXPECT_TRUE(inventory.Items().empty());
}

TEST_F(InventoryTest, BoxesDoNotStackButCardsDo) {
    const std::vector<std::string> ids{"super_worker_01", "launch_chest_00", "super_worker_01", "launch_chest_00"};
    std::vector<int> announced;
    inventory.OnSuperWorkersObtained.Add(this, [&](const auto&, int count) { announced.push_back(count); });

    // Four ids give three instances: the two leader cards fold into one stack and the two boxes
    // stay apart.
    EXPECT_EQ(inventory.Add(ids).size(), 3u);
    // One announcement of 2, not two of 1, so a listener can show the cards together.
    EXPECT_EQ(announced, std::vector{2});
    const auto boxes = inventory.LootBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].Data().ReferenceInstanceId(), boxes[1].Data().ReferenceInstanceId());
    EXPECT_EQ(analytics.cratesEarned, 2);
    EXPECT_EQ(analytics.superWorkerCardsObtained, 2);
}

TEST_F(InventoryTest, BoxPaysItsContentsInOrderAndOnlyOnce) {
    CatalogItem item = MakeItem("box", false);
    item.container.itemContents = {"super_worker_02", "boost_income_local_00", "super_worker_02"};
    const LootBox box(inventory.Add(item, 1));
    std::string consumed;
    inventory.OnLootBoxConsumed.Add(this, [&](const std::string& id) { consumed = id; });

    const RewardMap rewards = inventory.OpenLootBox(box);
    // Rewards are keyed by instance id, and the leader listed twice in the box becomes one entry
    // of 2.
    EXPECT_EQ(rewards, (RewardMap{{inventory.GetById("super_worker_02")->itemInstanceId, 2},
                                  {inventory.GetById("boost_income_local_00")->itemInstanceId, 1}}));
    EXPECT_EQ(consumed, "box");
    // The LootBox still answers for its item after the instance has left the inventory.
    EXPECT_EQ(box.Data().ReferenceItemId(), "box");
    EXPECT_EQ(inventory.IncomeBoosts().at(0).Data().multiplier, 2);

    ExpectError("Failed to get item");
    // A second opening throws before it pays anything; the count below would otherwise have
    // reached 4.
    EXPECT_THROW(inventory.OpenLootBox(box), std::out_of_range);
    EXPECT_EQ(inventory.GetById("super_worker_02")->remainingUses, 2u);
}

TEST_F(InventoryTest, PropertiesAreSavedWithTheirTypes) {
    ItemInstance item;
    const auto skills = std::make_shared<SkillUpgradeInfoList>();
    item.customProperties.Set("Level", 3);
    // Far beyond 32 bits, so a property saved as a plain int would lose its value.
    item.customProperties.Set("Time", std::int64_t{5'250'000'000'000'000'000});
    item.customProperties.Set("IsNew", false);
    // The bar also separates type from value in the saved text, so reading has to split at the
    // first bar alone.
    item.customProperties.Set("Note", std::string("a|b"));
    item.customProperties.Set("Hangar", HangarId(0, 2));
    item.customProperties.Set("Skills", skills);
    // Upgraded after it was set as a property, yet the JSON below holds the count of 2: the
    // property shares the list instead of copying it.
    skills->Upgrade(WorkerBoostEffect::MultiplyOutput, 2);

    const std::string json = Engine::ToJson(item);
    EXPECT_NE(json.find(R"("customPropValues":["System.Int32|3","System.Int64|5250000000000000000",)"
                        R"("System.Boolean|False","System.String|a|b","HangarId|P0H2",)"
                        R"("SkillUpgradeInfoList|{\"allSkills\":[{\"id\":64,\"upgradeCount\":2}]}"])"),
              std::string::npos)
        << json;
    // Compares the text after a full round trip, which covers the type of each property as well as
    // its value.
    EXPECT_EQ(Engine::ToJson(Engine::FromJson<ItemInstance>(json)), json);
}

TEST_F(InventoryTest, UnreadablePropertiesAreSkippedAndTheRestKept) {
    ExpectError("Skipped the item property");
    // Four of the five keys are unusable: A has an unknown type, B has a letter after its number,
    // C has no separator and Surplus has no value at all. Level stands after the broken ones, so
    // reading must carry on past them.
    const auto item = Engine::FromJson<ItemInstance>(R"({"customPropKeys": ["A", "B", "C", "Level", "Surplus"],
        "customPropValues": ["System.IO.File|{}", "System.Int32|9x", "HangarId", "System.Int32|4"]})");
    EXPECT_EQ(item.customProperties.Count(), 1u);
    EXPECT_EQ(item.customProperties.GetOrDefault("Level", 0), 4);
}

} // namespace
