#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Shows one row for each item, reusing the rows that there are: missing ones are made, and spare ones hidden.
template <class Row, std::ranges::sized_range Items, class SetupRow>
void ShowRows(std::vector<Engine::Ref<Row>>& rows, const Engine::Prototype<Row>& prototype,
              Engine::SceneObject& container, const Items& items, SetupRow setupRow) {
    while (rows.size() < std::ranges::size(items)) {
        rows.push_back(prototype.Instantiate(&container));
    }
    auto item = std::ranges::begin(items);
    for (const Engine::Ref<Row>& row : rows) {
        const bool isNeeded = item != std::ranges::end(items);
        row->SetActive(isNeeded);
        if (isNeeded) {
            setupRow(*row, *item++);
        }
    }
}
