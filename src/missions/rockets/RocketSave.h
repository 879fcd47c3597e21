#pragma once

#include "engine/core/Fields.h"

#include <vector>

struct RocketPartSave {
    void Describe(Engine::Fields& fields) {
        fields("FloorIndex", floorIndex);
        fields("StepIndex", stepIndex);
    }

    int floorIndex = 0;
    int stepIndex = 0;
};

/// A hangar's saved rocket. What the rocket looks like follows from the objective, so the entries stay empty.
struct RocketSave {
    /// Makes one entry for each tower size up to this one, unless that was done before.
    void PrepareFor(int towerSize) {
        if (level != towerSize) {
            rocketPartGroups.assign(static_cast<std::size_t>(towerSize) + 1, {});
            level = towerSize;
        }
    }

    void Describe(Engine::Fields& fields) {
        fields("Level", level);
        fields("RocketPartGroups", rocketPartGroups);
    }

    int level = 0;
    std::vector<RocketPartSave> rocketPartGroups;
};
