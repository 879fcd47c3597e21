#pragma once

#include "engine/core/Event.h"
#include "foundation/Number.h"
#include "research/ResearchList.h"
#include "research/ResearchModels.h"

/// One research that is on offer: its definition joined with its saved level, to which a purchase writes through.
class ActiveResearch final : public Engine::Tracked {
public:
    Engine::Event<ResearchId> OnResearchUpgraded;

    /// The factor scales prices in soft currency to the economy of the research's hangar.
    ActiveResearch(ActiveResearchModel& savedLevel, const ResearchModel& definition, double costFactor);

    const ResearchModel& Research() const { return research; }
    ResearchId Id() const { return model.researchId; }
    std::string Title() const { return research.Title(); }
    std::string EffectDescription() const { return research.EffectDescription(); }
    ::CurrencyType CurrencyType() const { return research.currencyType; }
    ::ResearchType ResearchType() const { return research.researchType; }
    float BonusIncreasePerLevel() const { return research.bonusIncreasePerLevel; }

    int CurrentResearchAmount() const { return model.currentResearchAmount; }
    int MaximumResearchAmount() const { return research.maximumResearchAmount; }
    bool IsComplete() const { return CurrentResearchAmount() >= MaximumResearchAmount(); }
    float CurrentBonus() const;

    /// The price of the step from this level to the next.
    Number GetSoftCurrencyCost(int level) const;
    /// The price of the last of so many levels, not their sum.
    Number EvaluateUpgradeCost(int amountIncrease) const;
    /// Changes nothing at the highest level, or when the wallet cannot pay.
    void UpgradeResearch(int amountIncrease);

private:
    ActiveResearchModel& model;
    const ResearchModel& research;
    double hangarCostFactor;
};
