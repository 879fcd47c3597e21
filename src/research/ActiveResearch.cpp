/*
 * Prices one research and buys its levels. A purchase checks the cap, works out the price and
 * charges the wallet, and raises the saved level only once the payment has gone through. Analytics
 * and the upgrade event come last, so a listener that reads the bonus sees the new level.
 */
#include "research/ActiveResearch.h"

#include "app/GameSession.h"
#include "production/Player.h"
#include "production/wallets/Currency.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/piggybank/PiggyBankManager.h"

ActiveResearch::ActiveResearch(ActiveResearchModel& savedLevel, const ResearchModel& definition, double costFactor)
    : model(savedLevel), research(definition), hangarCostFactor(costFactor) {}

float ActiveResearch::CurrentBonus() const {
    // A saved level above the maximum counts as the maximum: 12 saved of 10, at 0.05 a level,
    // gives 0.5.
    return BonusIncreasePerLevel() * static_cast<float>(std::min(CurrentResearchAmount(), MaximumResearchAmount()));
}

Number ActiveResearch::GetSoftCurrencyCost(int level) const {
    // The price grows by powers: base 100 with factor 2 costs 100 at level 0 and 800 at level 3,
    // before the hangar's factor.
    return Number(research.baseCost) * (std::pow(research.costIncreasePerLevel, level) * hangarCostFactor);
}

Number ActiveResearch::EvaluateUpgradeCost(int amountIncrease) const {
    const int level = CurrentResearchAmount() + amountIncrease - 1;
    switch (CurrencyType()) {
    case ::CurrencyType::Soft: return GetSoftCurrencyCost(level);
    case ::CurrencyType::Hard:
    case ::CurrencyType::Ad: return Number(research.baseCost) + Number(research.costIncreasePerLevel * level);
    default: return Number::Zero;
    }
}

void ActiveResearch::UpgradeResearch(int amountIncrease) {
    if (IsComplete()) {
        return;
    }
    // Priced before the level changes, because the price is worked out from the current level.
    const Number price = EvaluateUpgradeCost(amountIncrease);
    if (!Currency(price, CurrencyType()).Spend()) {
        return;
    }
    model.currentResearchAmount = std::min(MaximumResearchAmount(), CurrentResearchAmount() + amountIncrease);

    GameSession& session = *GameSession::Current();
    if (CurrencyType() == ::CurrencyType::Hard) {
        AnalyticsManager::HardCurrencySpent(HardCurrencySpentSource::Research, static_cast<int>(price));
        // On top of what the piggy bank gets from every spend of hard currency.
        session.Player().PiggyBank().Earn(static_cast<int>(price));
    }
    session.Analytics().BuyResearches(amountIncrease);
    OnResearchUpgraded.Raise(Id());
}
