/*
 * Keeps the researches of one owner and turns their levels into hangar modifiers. A refresh adds
 * missing records to the save, then wraps each record that has a definition in an ActiveResearch.
 * Purchases come back through HandleResearchUpgrade, which updates the modifiers before anyone is
 * told. The wrappers refer to records inside the saved deque, so records may be appended but not
 * erased while this object lives.
 */
#include "research/ResearchInfo.h"

#include "app/GameSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/balance/GameBalance.h"
#include "research/ResearchDatabase.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

struct ResearchEffect {
    ResearchId id;
    HangarModifier modifier;
    /// Whether the bonus is added to the neutral 1 or taken from it.
    float sign;
};

// A modifier may have only one row, since a later row would overwrite the earlier one, but a
// research may have several, as Sponsoring does. The array size must match the rows: with a row
// too few the list still compiles and ends in a zeroed entry.
constexpr std::array<ResearchEffect, 11> Effects{{
    {ResearchId::Teamwork, HangarModifier::PlatformUpgradeCost, -1},
    {ResearchId::Logistics, HangarModifier::DelivererUpgradeCost, -1},
    {ResearchId::WorkSync, HangarModifier::ElevatorUpgradeCost, -1},
    {ResearchId::BetterTools, HangarModifier::PlatformProduction, 1},
    {ResearchId::SprintSessions, HangarModifier::DelivererProduction, 1},
    {ResearchId::WeightCapacity, HangarModifier::ElevatorProduction, 1},
    {ResearchId::ProjectOptimization, HangarModifier::OverallUpgradeCost, -1},
    {ResearchId::CrunchHours, HangarModifier::OverallProduction, 1},
    {ResearchId::CheaperMaterials, HangarModifier::PayloadCost, -1},
    {ResearchId::Sponsoring, HangarModifier::BuildGoal, -1},
    {ResearchId::Sponsoring, HangarModifier::FuelGoal, -1},
}};

HangarId HighestAvailableHangar() {
    const std::vector<HangarId>& hangars = GameSession::Current()->AvailableHangars();
    // The maximum of an empty range is undefined, hence the fallback to the first hangar.
    return hangars.empty() ? HangarId::FirstHangar : std::ranges::max(hangars);
}

} // namespace

BaseResearchInfo::BaseResearchInfo(SavedResearches& savedResearches, HangarId owner)
    : model(savedResearches), hangarId(owner) {
    // The drop chances are added to a base chance, so for them it is 0 that changes nothing.
    SetModifier(HangarModifier::DropItemProbability, 0);
    SetModifier(HangarModifier::DropItemFuelProbability, 0);
    // The researches must be wrapped before they are evaluated. In the other order every bonus
    // would read as 0 and saved levels would have no effect until the next purchase.
    RefreshResearches();
    EvaluateResearches();
}

std::vector<Engine::Ref<ActiveResearch>> BaseResearchInfo::ActiveResearches() const {
    std::vector<Engine::Ref<ActiveResearch>> all;
    std::ranges::transform(activeResearches, std::back_inserter(all), &std::unique_ptr<ActiveResearch>::get);
    return all;
}

void BaseResearchInfo::RefreshResearches() {
    // Runs first so that records added now are wrapped in the same pass.
    LoadResearches();
    // Global research has no hangar whose balance could be looked up, so its prices are not
    // scaled.
    const double costFactor =
        IsGlobal() ? 1 : BalanceDatabase::Instance().GetGameBalance(hangarId, 0)->ResearchCostFactor();
    for (ActiveResearchModel& saved : model) {
        // A research that the game no longer has stays in the save, unused.
        const ResearchModel* definition = ResearchDatabase::Instance().Collection().GetById(saved.researchId);
        // Skipping what is already wrapped makes repeated refreshes harmless: existing objects
        // stay in place and their handler is not added twice.
        if (definition && !Find(saved.researchId)) {
            activeResearches.push_back(std::make_unique<ActiveResearch>(saved, *definition, costFactor));
            activeResearches.back()->OnResearchUpgraded.Add(this, &BaseResearchInfo::HandleResearchUpgrade);
        }
    }
}

ActiveResearch* BaseResearchInfo::Find(ResearchId id) const {
    const auto found = std::ranges::find(activeResearches, id, &ActiveResearch::Id);
    return found != activeResearches.end() ? found->get() : nullptr;
}

float BaseResearchInfo::BonusOf(ResearchId id) const {
    const ActiveResearch* research = Find(id);
    // A research not on offer counts as a bonus of 0, which leaves its modifier at the neutral 1.
    return research ? research->CurrentBonus() : 0;
}

void BaseResearchInfo::LoadResearches() {
    const ResearchType type = IsGlobal() ? ResearchType::Global : ResearchType::Local;
    const HangarId highest = HighestAvailableHangar();
    for (const ResearchModel& definition : ResearchDatabase::Instance().Collection().Researches()) {
        const bool isSaved = std::ranges::find(model, definition.id, &ActiveResearchModel::researchId) != model.end();
        // The test against the save keeps a research from being added again and its level from
        // starting over.
        if (definition.researchType == type && !isSaved && highest >= definition.UnlockAt()) {
            model.push_back({.researchId = definition.id});
        }
    }
}

void BaseResearchInfo::EvaluateResearches() {
    for (const auto& [id, modifier, sign] : Effects) {
        // Four levels of 0.05 make a bonus of 0.2: a cost with sign -1 becomes 0.8, a production
        // with sign 1 becomes 1.2.
        SetModifier(modifier, 1 + sign * BonusOf(id));
    }
}

void BaseResearchInfo::HandleResearchUpgrade(ResearchId id) {
    // Find cannot return null here, because the id comes from the event of a research in this very
    // list.
    const ActiveResearch& research = *Find(id);
    EvaluateResearches();
    AnalyticsManager::ResearchBought(hangarId, research);
    OnChange.Raise();
    OnResearchUpgraded.Raise(hangarId, id, research.ResearchType());
}
