/*
 * Gives a canvas its sorting order from a shared settings asset, looked up by canvas id. The
 * component reads it when created, when its id is set, and again when the settings raise OnChange.
 */
#include "ui/layout/CanvasSortingOrder.h"

#include "engine/ui/Canvas.h"

ENGINE_REGISTER(CanvasSortingOrderSettings);
ENGINE_REGISTER(CanvasSortingOrder);

void CanvasSortingOrderEntry::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("sortingOrder", sortingOrder);
}

CanvasSortingOrderSettings& CanvasSortingOrderSettings::Instance() {
    return Engine::Load<CanvasSortingOrderSettings>("UI/CanvasSortingOrderSettings");
}

void CanvasSortingOrderSettings::Describe(Engine::Fields& fields) {
    fields("entries", entries);
}

void CanvasSortingOrderSettings::Initialize() {
    // Starting from an empty map lets Initialize run again without taking its own earlier entries
    // for duplicates.
    runtimeEntries.clear();
    for (const CanvasSortingOrderEntry& entry : entries) {
        // emplace leaves an existing key alone and reports false, so a repeated id raises an error
        // instead of being silently dropped.
        if (!runtimeEntries.emplace(entry.id, entry.sortingOrder).second) {
            throw Engine::DataError("The canvas id " + Engine::EnumName(entry.id) + " has two sorting orders.");
        }
    }
}

int CanvasSortingOrderSettings::GetSortingOrder(CanvasId canvasId) const {
    if (const auto found = runtimeEntries.find(canvasId); found != runtimeEntries.end()) {
        return found->second;
    }
    Engine::Log::Error("Canvas Id not found. CanvasId: {}", Engine::EnumName(canvasId));
    // A missing id is logged and not thrown, so the canvas carries on with order 0.
    return 0;
}

void CanvasSortingOrder::Describe(Engine::Fields& fields) {
    fields("canvasId", canvasId);
}

void CanvasSortingOrder::OnCreate() {
    CanvasSortingOrderSettings::Instance().OnChange.Add(this, &CanvasSortingOrder::UpdateSortingOrder);
    UpdateSortingOrder();
}

void CanvasSortingOrder::SetCanvasId(::CanvasId id) {
    canvasId = id;
    UpdateSortingOrder();
}

void CanvasSortingOrder::UpdateSortingOrder() {
    Get<Engine::Canvas>()->SetSortingOrder(CanvasSortingOrderSettings::Instance().GetSortingOrder(canvasId));
}
