/*
 * Checks the shipped reward data rather than game flow: loot box looks, the daily rows, the random
 * reward tiers with their prizes, the carrier templates and the idle popup. The tests read the
 * databases directly and follow the references between them, such as from a tier to its prize pool
 * and on to a drop table. An entry that breaks a rule is mostly reported by its id, day or tier.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Collider.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "gamedata/databases/RewardDatabases.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "rewards/daily/DailyRewardDatabase.h"
#include "rewards/idle/IdleRewardUI.h"
#include "rewards/random/RandomRewardActor.h"
#include "services/remote/RemoteVariantDatabase.h"
#include "support/EngineTest.h"

namespace {

using ContentRewards = EngineTest;

// A node may name another table, so the check descends until it reaches catalog items. It relies
// on tables not containing themselves, and an empty table passes.
bool GivesOnlyBatteries(const DropTable& table) {
    const CatalogDatabase& catalog = CatalogDatabase::Instance();
    return std::ranges::all_of(table.nodes, [&](const DropTableNode& node) {
        return node.NamesTable() ? GivesOnlyBatteries(catalog.GetDropTable(node.resultItem))
                                 : catalog.GetCatalogItem(node.resultItem).itemClass == ItemClasses::IncomeBoost;
    });
}

TEST_F(ContentRewards, EveryBoxHasAnIconOfItsOwnAndAModelThatReopens) {
    std::set<const Engine::Sprite*> icons;
    for (const std::string_view id : LootBoxCatalog::ValidLootBoxes) {
        const LootBoxObjectDatabaseEntry* look = LootBoxObjectDatabase::Instance().GetById(std::string(id));
        ASSERT_TRUE(look && look->icon) << id;
        // The insert fails when an earlier box already uses the same sprite.
        EXPECT_TRUE(icons.insert(look->icon).second) << id;
        const auto animator = look->lootBoxTemplate.Instantiate()->Get<Engine::Animator>();
        // The trigger is only a request, and the animator takes it up while the engine steps.
        animator->SetTrigger("reopen");
        Step(2);
        EXPECT_EQ(animator->CurrentState(), "Reopen") << id;
    }
}

TEST_F(ContentRewards, ThirtyDaysEachPaySomethingThatTheirTileCanShow) {
    const auto& rows = DailyRewardDatabase::Instance().DailyRewards();
    EXPECT_EQ(rows.size(), 30u);
    for (int day = 1; const DailyRewardDatabaseEntry& row : rows) {
        // Rows have to be stored in order from day 1 without gaps or repeats, as the counter moves
        // on by one per row.
        EXPECT_EQ(row.day, day++);
        EXPECT_TRUE(row.starCredits > 0 || !row.DailyRewards().empty()) << row.day;
        for (const std::string& id : row.DailyRewards()) {
            // A row has a single item class for its tile, so each item it pays must belong to that
            // class.
            EXPECT_EQ(CatalogDatabase::Instance().GetCatalogItem(id).itemClass, row.itemClass) << id;
            EXPECT_NE(row.itemClass, ItemClasses::SuperWorker) << id;
        }
    }
}

TEST_F(ContentRewards, EveryReachableTierHasARuleAndPrizesThatAreNoBoxes) {
    const auto rules = DatabaseAssetCollection::FromJson<RandomRewardTiersJson>("RandomRewardTiers").tierEntries;
    // Low and Default count as reachable without a rule leading to them. Other tiers join when
    // some rule names them as a target.
    std::set reachable{PrizeTier::Low, PrizeTier::Default};
    for (const RandomRewardTierEntryJson& rule : rules) {
        std::set<RandomRewardAction> actions;
        for (const RandomRewardTierChangeJson& change : rule.tierChanges) {
            reachable.insert(change.targetTier);
            // Two changes for the same action within one tier would leave the next tier ambiguous.
            EXPECT_TRUE(actions.insert(change.action).second);
        }
    }
    for (const PrizeTier tier : reachable) {
        SCOPED_TRACE(Engine::EnumName(tier));
        // A count of 0 means the tier can be entered but has no rule, and 2 means its rules
        // compete.
        EXPECT_EQ(std::ranges::count(rules, tier, &RandomRewardTierEntryJson::tier), 1);
        ASSERT_TRUE(RandomRewardPrizesDatabase::Instance().HasPrizePool(tier));
        for (const RandomRewardsPrizeJson& prize : RandomRewardPrizesDatabase::Instance().GetPrizePool(tier).prizes) {
            EXPECT_TRUE(prize.dropChance > 0 && prize.rewardMin > 0 && prize.rewardMin <= prize.rewardMax);
            if (prize.rewardType == RandomRewardPrizeType::DropTable) {
                EXPECT_TRUE(GivesOnlyBatteries(CatalogDatabase::Instance().GetDropTable(prize.dropTable)));
            }
        }
    }
}

TEST_F(ContentRewards, CarriersCanBeTappedAndPointedAt) {
    for (const auto type : {RandomRewardActorType::Crane, RandomRewardActorType::UFO}) {
        // The template itself is inspected, so no carrier has to be spawned.
        const Engine::SceneObject& body = RandomRewardActorTemplateDatabase::Instance().GetTemplate(type).Original();
        const RandomRewardActorInstance& carrier = *body.Get<RandomRewardActorInstance>();
        EXPECT_EQ(carrier.ActorType(), type);
        EXPECT_TRUE(body.Get<Engine::Collider>());
        EXPECT_TRUE(carrier.LowerPivot() && carrier.UpperPivot());
        EXPECT_TRUE(RandomRewardPortraitDatabase::Instance().GetPortraitSprite(type));
    }
}

TEST_F(ContentRewards, TheIdlePopupHasADefaultVariant) {
    EXPECT_NO_THROW(RemoteVariantDatabase::Instance().GetVariant<IdleRewardUI>(0));
}

} // namespace
