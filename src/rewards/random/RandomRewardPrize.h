#pragma once

#include "foundation/Number.h"
#include "rewards/random/RandomRewardTables.h"

#include <string>

struct CatalogItem;

/// What one carrier has brought: a prize of the table with its amount rolled, or its item drawn.
class RandomRewardPrize {
public:
    explicit RandomRewardPrize(const RandomRewardsPrizeJson& prizeJson);

    RandomRewardPrizeType Type() const { return type; }
    /// The item's id, or the name of the currency's type.
    std::string RandomRewardPrizeId() const;
    /// Null unless the prize was drawn from a table.
    const CatalogItem* RewardCatalogItem() const { return rewardCatalogItem; }

    const Number& BaseReward() const { return baseReward; }
    Number Reward() const { return baseReward + bonus; }
    bool HasBonus() const { return bonus != Number::Zero; }

    /// An amount with its currency's name, or the item's name.
    std::string BaseRewardText() const { return TextOf(baseReward); }
    std::string BonusText() const { return rewardCatalogItem ? "" : TextOf(bonus); }
    std::string RewardText() const { return TextOf(Reward()); }

private:
    std::string TextOf(const Number& amount) const;

    RandomRewardPrizeType type;
    const CatalogItem* rewardCatalogItem = nullptr;
    Number baseReward;
    Number bonus;
};
