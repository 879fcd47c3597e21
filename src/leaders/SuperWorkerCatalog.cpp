/*
 * Holds the single leader catalog, built on first use, and resolves ids through it, so that an
 * unknown id fails before a card is added.
 */
#include "leaders/SuperWorkerCatalog.h"

#include "engine/core/Log.h"

const SuperWorkerCatalog& SuperWorkerCatalog::Instance() {
    static const SuperWorkerCatalog instance;
    return instance;
}

const SuperWorkerCatalogItem& SuperWorkerCatalog::FindSuperWorker(std::string_view workerId) const {
    if (const SuperWorkerCatalogItem* leader = Find(workerId)) {
        return *leader;
    }
    const std::string problem = fmt::format("Super worker not found. SuperWorker: {}", workerId);
    // The text is passed as an argument so that braces in an id are not read as format fields.
    Engine::Log::Error("{}", problem);
    throw std::out_of_range(problem);
}

SuperWorkerItemReference
SuperWorkerCatalog::GenerateSuperWorkerAndAddToInventory(std::string_view superWorkerId) const {
    return AddOneToInventory(FindSuperWorker(superWorkerId));
}
