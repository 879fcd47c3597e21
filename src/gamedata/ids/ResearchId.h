/*
 * Gives each research item a fixed number and a name. The numbers are part of the save format, so
 * an existing item must keep its own.
 */
#pragma once

#include "engine/core/Enum.h"

/// The research items. Saves hold the numbers, and old ones may hold those in the gaps.
enum class ResearchId {
    Teamwork = 0,
    Logistics,
    WorkSync,
    BetterTools,
    SprintSessions,
    WeightCapacity,
    // WeightCapacity is 5, so 6 to 9 are unused here.
    ProjectOptimization = 10,
    CrunchHours,
    // CrunchHours is 11, which leaves 12 and 13 free; counting on from 14 makes HighTorque 19.
    CheaperMaterials = 14,
    Sponsoring,
    DogTricks,
    DogTreats,
    OfflineEfficiency,
    HighTorque
};

// Numbers from the gaps have no row, so the table offers no name for them.
inline Engine::EnumTable<ResearchId> NamesOf(ResearchId) {
    using enum ResearchId;
    return {{Teamwork, "Teamwork"},
            {Logistics, "Logistics"},
            {WorkSync, "WorkSync"},
            {BetterTools, "BetterTools"},
            {SprintSessions, "SprintSessions"},
            {WeightCapacity, "WeightCapacity"},
            {ProjectOptimization, "ProjectOptimization"},
            {CrunchHours, "CrunchHours"},
            {CheaperMaterials, "CheaperMaterials"},
            {Sponsoring, "Sponsoring"},
            {DogTricks, "DogTricks"},
            {DogTreats, "DogTreats"},
            {OfflineEfficiency, "OfflineEfficiency"},
            {HighTorque, "HighTorque"}};
}
