#pragma once

#include "engine/core/Ref.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "gamedata/ids/ResearchId.h"

#include <vector>

class BaseWorkArea;
class ResearchCenter;
class SoftCurrencyManager;
enum class ResearchType;

/// Knows how many levels of a work area the coins in hand would buy, and for how much. The wallet changes many times
/// a second, so the running totals of the level prices are kept, and only the mark between what can and cannot be
/// paid moves. Research that changes prices rebuilds the totals; other discounts wait for the next rebuild.
class WorkAreaMaxUpgradeHandler final : public Engine::Tracked {
public:
    WorkAreaMaxUpgradeHandler(SoftCurrencyManager& coins, BaseWorkArea& area, ResearchCenter& researchCenter);

    int MaxUpgradeAmount();
    /// The price of the amount that was worked out last.
    Number MaxUpgradeCost() const;

private:
    void CalculateMaxLevel();
    void IncreaseCache(const Number& money);
    void DecreaseCache(const Number& money);
    void OnWorkAreaLevelChange();
    void RecalculateEverything();
    void OnResearchUpgraded(HangarId hangarId, ResearchId researchId, ResearchType researchType);

    SoftCurrencyManager& wallet;
    BaseWorkArea& workArea;
    int maxLevel;
    /// Entry k is the price of the next k + 1 levels.
    std::vector<Number> totals;
    /// How many of the totals the wallet covers.
    std::size_t affordable = 0;
    Number previousMoney;
    int previousLevel;
};
