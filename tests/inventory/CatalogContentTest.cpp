/*
 * Walks the shipped catalogue of items, boxes and drop tables and checks that its references
 * resolve and its prizes are of the expected classes. PrizesOf flattens a table through its nested
 * tables into a set of item ids, and ContentsOf joins those sets with the items that a box lists
 * directly. The tests then put the sets to class predicates made by IsOfClass. Since sets drop
 * duplicates, these checks tell what can be won, not how many or how often.
 */
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "leaders/LeaderBalances.h"
#include "support/EngineTest.h"

namespace {

class ContentCatalog : public EngineTest {
protected:
    ContentCatalog() { BalanceDatabase::Initialize(BalanceDatabase::GenerateDefault()); }

    /// Every item that a table can give. Throws for a reference that does not resolve, and for a cycle.
    std::set<std::string> PrizesOf(const DropTable& table, std::size_t depth = 0) const {
        // A path without a cycle meets each table at most once, so its depth cannot pass the
        // number of tables. With 3 tables, depth 4 means that some table has come up twice;
        // without this limit the recursion would not end.
        if (depth > catalog.DropTables().size()) {
            throw std::logic_error("A cycle leads through " + table.tableId);
        }
        std::set<std::string> prizes;
        // Weights play no part here, so an item behind a node of weight 0 is listed too.
        for (const DropTableNode& node : table.nodes) {
            // The item is looked up and its own itemId taken, rather than copying resultItem, so
            // that a dangling reference shows itself during the walk.
            prizes.merge(node.NamesTable() ? PrizesOf(catalog.GetDropTable(node.resultItem), depth + 1)
                                           : std::set{catalog.GetCatalogItem(node.resultItem).itemId});
        }
        return prizes;
    }

    std::set<std::string> ContentsOf(std::string_view boxId) const {
        const CatalogItemContainerInfo& container = catalog.GetCatalogItem(boxId).container;
        // Direct contents are copied without a lookup; a wrong id among them surfaces later, when
        // IsOfClass asks the catalogue for it.
        std::set<std::string> contents(container.itemContents.begin(), container.itemContents.end());
        for (const std::string& tableId : container.resultTableContents) {
            contents.merge(PrizesOf(catalog.GetDropTable(tableId)));
        }
        return contents;
    }

    // The predicate keeps this and a view of the class name, so it must not outlive the fixture or
    // the text behind the view.
    auto IsOfClass(std::string_view itemClass) const {
        return [this, itemClass](const std::string& id) { return catalog.GetCatalogItem(id).itemClass == itemClass; };
    }

    // Default member initializers run before the constructor's body, so this reference is bound
    // before the balance is initialized.
    const CatalogDatabase& catalog = CatalogDatabase::Instance();
};

TEST_F(ContentCatalog, EveryTableCanBeDrawnFromTheStart) {
    for (const auto& [id, table] : catalog.DropTables()) {
        SCOPED_TRACE(id);
        // Ids of tables and items must not overlap, so that an id names one or the other.
        EXPECT_FALSE(catalog.TryGetCatalogItem(id));
        // This has to be an ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(table.nodes.empty());
        EXPECT_GT(table.nodes.back().weight, 0);

        const auto prizes = PrizesOf(table);
        if (id.starts_with(DropTable::SUPER_WORKER_TABLE)) {
            // Asserted before the next check, which looks up a leader balance for each prize and
            // so needs them all to be leaders.
            ASSERT_TRUE(std::ranges::all_of(prizes, IsOfClass(ItemClasses::SuperWorker)));
            // One leader of the first hangar is enough: a player who owns no other hangar still
            // has somebody to draw.
            EXPECT_TRUE(std::ranges::any_of(prizes, [](const std::string& leader) {
                return LeaderBalances::At(leader, 0).HangarId() == HangarId::FirstHangar;
            }));
        } else {
            EXPECT_TRUE(std::ranges::none_of(prizes, IsOfClass(ItemClasses::SuperWorker)));
        }
    }
}

TEST_F(ContentCatalog, BoxesHoldLeadersAndBatteries) {
    EXPECT_EQ(LootBoxCatalog::Instance().AllLootBoxes().size(), LootBoxCatalog::ValidLootBoxes.size())
        << "a box that the code does not name is checked by nothing";
    for (const std::string_view id : LootBoxCatalog::ValidLootBoxes) {
        SCOPED_TRACE(id);
        const LootBoxCatalogItem& box = LootBoxCatalog::Instance().GenerateLootBox(id);
        EXPECT_FALSE(box.isStackable);
        EXPECT_FALSE(box.LocalizedName().empty());

        const auto contents = ContentsOf(id);
        EXPECT_FALSE(contents.empty());
        // A box may mix the two classes, but an item of a third class fails.
        EXPECT_TRUE(std::ranges::all_of(contents, [&](const std::string& item) {
            return IsOfClass(ItemClasses::SuperWorker)(item) || IsOfClass(ItemClasses::IncomeBoost)(item);
        }));
        for (const std::string& tableId : box.container.resultTableContents) {
            const PrizeDrawSettings* settings = box.ContainerData().SettingsFor(tableId);
            // Reads as an implication: if the table is a leader table, it needs settings with a
            // positive minVariety. Other tables pass with or without settings, and the null check
            // comes before the pointer is used.
            EXPECT_TRUE(!tableId.starts_with(DropTable::SUPER_WORKER_TABLE) || (settings && settings->minVariety > 0));
        }
    }
}

TEST_F(ContentCatalog, EarlyChestsGiveWhatTheTutorialExplains) {
    // Equality, not mere inclusion: this box can give no other item, though the set does not show
    // how many copies it gives.
    EXPECT_EQ(ContentsOf(LootBoxCatalog::TutorialLootBox00), std::set<std::string>{"super_worker_01"});
    for (const std::string_view id :
         {LootBoxCatalog::TutorialLootBox01, LootBoxCatalog::LaunchRocketLootBox00, LootBoxCatalog::MysteryLootBox}) {
        // all_of also holds for an empty set, so this alone does not prove that a box gives
        // something.
        EXPECT_TRUE(std::ranges::all_of(ContentsOf(id), IsOfClass(ItemClasses::IncomeBoost))) << id;
    }
}

TEST_F(ContentCatalog, BatteriesStackAndBoost) {
    // An exact count, so adding or removing a battery means changing this number as well.
    EXPECT_EQ(IncomeBoostCatalog::Instance().AllIncomeBoosts().size(), 19u);
    for (const auto& [id, battery] : IncomeBoostCatalog::Instance().AllIncomeBoosts()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(battery.isStackable);
        EXPECT_EQ(battery.consumable.usageCount, 1u);
        EXPECT_GT(battery.Data().multiplier, 1);
        EXPECT_GT(battery.Data().duration, 0);
    }
    // These two ids stay outside the catalogue, so a drop table that named one of them would make
    // PrizesOf throw.
    EXPECT_FALSE(catalog.TryGetCatalogItem(IncomeBoostCatalog::LaikaBoost));
    EXPECT_FALSE(catalog.TryGetCatalogItem(IncomeBoostCatalog::RouletteBoost));
}

} // namespace
