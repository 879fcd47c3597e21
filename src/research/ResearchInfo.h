#pragma once

#include "production/hangar/IHangarModifiers.h"
#include "research/ActiveResearch.h"

/// The research of one owner, as a source of hangar modifiers. Within one source a research sets its modifier outright;
/// those who read them multiply a hangar's by the global one.
class BaseResearchInfo : public IHangarModifiers {
public:
    /// Raised after OnChange. The hangar is HangarId::Invalid for global research.
    Engine::Event<HangarId, ResearchId, ResearchType> OnResearchUpgraded;

    /// In the order in which they were offered. Each lives as long as this does.
    std::vector<Engine::Ref<ActiveResearch>> ActiveResearches() const;
    /// Adds, at level 0, whatever the player's highest hangar has newly brought on offer.
    void RefreshResearches();

    /// Seconds added to the space dog's boost.
    float SpaceDogTimerModifier() const { return BonusOf(ResearchId::DogTricks); }
    /// These three are added to the multipliers of the space dog, the boosted idle reward and the prize wheel.
    float SpaceDogValueModifier() const { return BonusOf(ResearchId::DogTreats); }
    float OfflineEarningsModifier() const { return BonusOf(ResearchId::OfflineEfficiency); }
    int GearOfFortuneModifier() const { return static_cast<int>(BonusOf(ResearchId::HighTorque)); }

protected:
    BaseResearchInfo(SavedResearches& savedResearches, HangarId owner);

private:
    bool IsGlobal() const { return hangarId == HangarId::Invalid; }
    ActiveResearch* Find(ResearchId id) const;
    float BonusOf(ResearchId id) const;
    void LoadResearches();
    void EvaluateResearches();
    void HandleResearchUpgrade(ResearchId id);

    SavedResearches& model;
    HangarId hangarId;
    std::vector<std::unique_ptr<ActiveResearch>> activeResearches;
};

class GlobalResearchInfo final : public BaseResearchInfo {
public:
    explicit GlobalResearchInfo(GlobalResearchModel& saved) : BaseResearchInfo(saved.researches, HangarId::Invalid) {}
};

class HangarResearchInfo final : public BaseResearchInfo {
public:
    HangarResearchInfo(HangarResearchModel& saved, HangarId hangar) : BaseResearchInfo(saved.researches, hangar) {}
};
