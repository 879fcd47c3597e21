/*
 * Turns a table row into a concrete prize at construction, so that amount, item and bonus stay the
 * same from offer to payout even if the income or the boost changes meanwhile.
 */
#include "rewards/random/RandomRewardPrize.h"

#include "boosts/instant/InstantBoostManager.h"
#include "engine/core/Random.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "rewards/idle/IdleRewardManager.h"
#include "services/remote/RemoteSettings.h"
#include "ui/localization/ScriptLocalization.h"

// The + 1 keeps rewardMax within the draw, whose upper end is excluded: a row of 10 to 20 can give
// 20.
RandomRewardPrize::RandomRewardPrize(const RandomRewardsPrizeJson& prizeJson)
    : type(prizeJson.rewardType), baseReward(Engine::Random::Range(prizeJson.rewardMin, prizeJson.rewardMax + 1)) {
    if (type == RandomRewardPrizeType::DropTable) {
        const CatalogDatabase& catalog = CatalogDatabase::Instance();
        rewardCatalogItem = &catalog.GetCatalogItem(catalog.GetDropTable(prizeJson.dropTable).DrawPrize());
    } else if (type == RandomRewardPrizeType::SoftCurrency) {
        // The roll counts seconds of income: 60 seconds at 5 per second with a multiplier of 2
        // make 600.
        baseReward = IdleRewardManager::CalculateIdleGainPerSecondNoBoost() * baseReward *
                     RemoteSettings::RandomRewards::PrizeMultiplier.Value();
        if (InstantBoostManager::Current().IsActive()) {
            // Comes on top of the scaled amount: for 600, a LaikaMultiplier of 0.5 adds 300, and
            // Reward() is 900.
            bonus = baseReward * RemoteSettings::RandomRewards::LaikaMultiplier.Value();
        }
    }
}

std::string RandomRewardPrize::RandomRewardPrizeId() const {
    return rewardCatalogItem ? rewardCatalogItem->itemId : Engine::EnumName(type);
}

std::string RandomRewardPrize::TextOf(const Number& amount) const {
    using namespace ScriptLocalization;
    if (rewardCatalogItem) {
        return rewardCatalogItem->LocalizedName();
    }
    const bool isHard = type == RandomRewardPrizeType::HardCurrency;
    return amount.ToNiceString() + " " +
           (isHard ? Main::shop_screen_star_credits_category_title() : Main::soft_currency());
}
