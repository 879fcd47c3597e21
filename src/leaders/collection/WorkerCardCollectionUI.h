#pragma once

#include "engine/scene/Template.h"
#include "leaders/collection/WorkerCollectionCard.h"
#include "ui/widgets/SelfContainedUI.h"

class LockedRegionUI;

/// A card for every leader, in three groups: those within reach, those of the next hangar, and the undiscovered rest.
/// At most one card is unfolded.
class WorkerCardCollectionUI final : public SelfContainedUI {
public:
    /// By leader id; empty until the list's first frame.
    const std::vector<Engine::Ref<WorkerCollectionCard>>& WorkerCards() const { return workerCards; }
    /// Null for an id that has no card.
    Engine::Ref<WorkerCollectionCard> CardOf(std::string_view workerId) const;

    void Setup() override;
    void DeselectAll();
    void SelectWorker(std::string_view workerId) { CardOf(workerId)->SelectCard(); }
    void UpdateSelected();
    void UpdateWorkerCard(std::string_view workerId);

private:
    void Describe(Engine::Fields& fields) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void CreateCards();
    Engine::SceneObject& ParentFor(const ISuperWorkerInfo& leader, HangarId nextHangar) const;

    Engine::Prototype<WorkerCollectionCard> cardTemplate;
    Engine::Ref<Engine::SceneObject> cardContainer;
    Engine::Ref<LockedRegionUI> nextPlanetRegion;
    Engine::Ref<LockedRegionUI> lockedRegion;
    std::vector<Engine::Ref<WorkerCollectionCard>> workerCards;
};
