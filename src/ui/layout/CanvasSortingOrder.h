#pragma once

#include "engine/scene/Component.h"
#include "ui/layout/CanvasId.h"

struct CanvasSortingOrderEntry {
    void Describe(Engine::Fields& fields);

    CanvasId id{};
    int sortingOrder = 0;
};

/// The one table that orders all canvases, whatever scene or template they come from.
class CanvasSortingOrderSettings final : public Engine::Asset {
public:
    Engine::Event<> OnChange;
    std::vector<CanvasSortingOrderEntry> entries;

    static CanvasSortingOrderSettings& Instance();

    /// Takes up the entries. Throws when an id is listed twice.
    void Initialize();
    int GetSortingOrder(CanvasId canvasId) const;
    /// Re-orders every canvas after the table was edited.
    void RaiseOnChange() const { OnChange.Raise(); }

    void Describe(Engine::Fields& fields) override;

private:
    void OnLoad() override { Initialize(); }

    std::map<CanvasId, int> runtimeEntries;
};

/// Gives the canvas on its object the sorting order of an id.
class CanvasSortingOrder final : public Engine::Component {
public:
    ::CanvasId CanvasId() const { return canvasId; }
    void SetCanvasId(::CanvasId id);
    void UpdateSortingOrder();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    ::CanvasId canvasId{};
};
