#pragma once

#include "foundation/HangarId.h"
#include "gamedata/ids/CurrencyType.h"
#include "gamedata/ids/ResearchId.h"
#include "research/ResearchType.h"

#include <string>
#include <vector>

/// The definition of one research.
struct ResearchModel {
    std::string Title() const;
    /// A pattern with a place for the bonus of one level.
    std::string EffectDescription() const;
    /// It is offered, in every hangar, once the player has come this far.
    HangarId UnlockAt() const { return HangarId(unlockAt); }

    void Describe(Engine::Fields& fields);

    ResearchId id{};
    std::string title;
    std::string effectDescription;
    CurrencyType currencyType = CurrencyType::Soft;
    int maximumResearchAmount = 0;
    float bonusIncreasePerLevel = 0;
    double baseCost = 0;
    /// A factor on a price in soft currency; added to any other.
    double costIncreasePerLevel = 0;
    ResearchType researchType = ResearchType::Local;
    std::string unlockAt;
};

class ResearchList {
public:
    const std::vector<ResearchModel>& Researches() const { return researches; }
    /// Null for an id that has no definition, such as one from an old save.
    const ResearchModel* GetById(ResearchId id) const;

    void Describe(Engine::Fields& fields);

private:
    std::vector<ResearchModel> researches;
};
