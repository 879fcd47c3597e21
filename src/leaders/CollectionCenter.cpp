/*
 * Builds a view of each leader except the default one on creation, and makes the screen from its
 * template at the first opening, reusing it afterwards. The screen's close signal leads back to
 * Close(), which does no more than raise the event.
 */
#include "leaders/CollectionCenter.h"

#include "leaders/collection/CollectionCenterUI.h"

ENGINE_REGISTER(CollectionCenter);

bool CollectionCenter::IsOpen() const {
    return collectionCenterUI && collectionCenterUI->IsActiveAndEnabled();
}

const ISuperWorkerInfo& CollectionCenter::GetSuperWorkerInfo(std::string_view workerId) const {
    const auto found = std::ranges::find(allWorkers, workerId, &SuperWorkerView::Id);
    if (found == allWorkers.end()) {
        throw Engine::InvalidOperation(fmt::format("The collection has no leader {}.", workerId));
    }
    return *found;
}

void CollectionCenter::Open() {
    PrepareToOpen();
    if (!collectionCenterUI) {
        // Subscribing in this branch ties the handler to creation, so reopening does not add a
        // second one.
        collectionCenterUI = collectionCenterUITemplate.Instantiate(&Object());
        collectionCenterUI->OnClose.Add(this, &CollectionCenter::Close);
    }
    OnCollectionOpen.Raise();
}

void CollectionCenter::Describe(Engine::Fields& fields) {
    fields("collectionCenterUITemplate", collectionCenterUITemplate);
}

void CollectionCenter::OnCreate() {
    for (const auto& [id, leader] : SuperWorkerCatalog::Instance().AllWorkers()) {
        if (!leader.IsDefaultWorker()) {
            allWorkers.emplace_back(leader);
        }
    }
}
