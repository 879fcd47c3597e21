/*
 * Checks how reward models pick what to pay and how a drawn table reward reaches the inventory.
 * The first test works on parsed JSON alone, the second grants into a booted save.
 */
#include "rewards/models/RewardModels.h"

#include "inventory/Inventory.h"
#include "support/GameTest.h"

namespace {

using RewardModelsTest = GameTest;

// The order is item, currency, drop table. An item with an empty id and a currency with amount 0
// are passed over, so the third case ends at its table.
TEST_F(RewardModelsTest, GenericRewardIsItsFirstPartWithAValue) {
    const std::map<std::string, std::string> idByJson{
        {R"({"item": {"itemId": "thing", "amount": 1}, "currency": {"type": 1, "amount": 5}})", "thing"},
        {R"({"item": {"itemId": ""}, "currency": {"type": 1, "amount": 5}})", "Hard"},
        {R"({"currency": {"type": 1, "amount": 0}, "dropTable": {"tableId": "table"}})", "table"}};
    for (const auto& [json, id] : idByJson) {
        EXPECT_EQ(Engine::FromJson<GenericRewardModel>(json).Reward().Id(), id);
    }
}

TEST_F(RewardModelsTest, TableRewardOpensDrawnBoxesAndGrantsWhatItShowed) {
    Boot(SampleSave("AfterTutorial"));
    Inventory& inventory = Inventory::Current();
    const auto cardsOf = [&inventory](const std::string& id) {
        const auto item = inventory.TryGetById(id);
        return item ? static_cast<int>(item->remainingUses) : 0;
    };

    // Each draw is a pack of two cards.
    const DropTableRewardModel reward("missions_cards_table_easy", 3);
    EXPECT_EQ(reward.Amount(), 6);
    EXPECT_EQ(reward.Type(), DropTableType::SuperWorker);

    // The draw is already fixed, so the prizes can be read before they are granted. Cards owned so
    // far are added first, since the save may hold some of them.
    ItemCounts expected = CountIds(reward.Prizes());
    for (auto& [id, count] : expected) {
        count += cardsOf(id);
    }
    reward.ApplyDropTableReward();
    for (const auto& [id, count] : expected) {
        EXPECT_EQ(cardsOf(id), count) << id;
    }
    EXPECT_EQ(DropTableRewardModel("battery_table_medium", 3).Type(), DropTableType::IncomeBoost);
}

} // namespace
