#pragma once

#include "engine/core/Enum.h"

/// The stages of a mission, as they are saved. Old saves used 1 for a stage that is gone.
enum class ObjectiveStateEnum {
    RocketBuildObjectiveState = 0,
    RocketLaunchObjectiveState = 2,
    MissionEndObjectiveState = 3,
};

/// The stages of a rocket build, as they are saved.
enum class RocketBuildObjectiveStateEnum {
    None = -1,
    PayloadBuildObjectiveState = 0,
    BuildObjectiveState = 1,
};

inline Engine::EnumTable<ObjectiveStateEnum> NamesOf(ObjectiveStateEnum) {
    return {{ObjectiveStateEnum::RocketBuildObjectiveState, "RocketBuildObjectiveState"},
            {ObjectiveStateEnum::RocketLaunchObjectiveState, "RocketLaunchObjectiveState"},
            {ObjectiveStateEnum::MissionEndObjectiveState, "MissionEndObjectiveState"}};
}

inline Engine::EnumTable<RocketBuildObjectiveStateEnum> NamesOf(RocketBuildObjectiveStateEnum) {
    return {{RocketBuildObjectiveStateEnum::None, "None"},
            {RocketBuildObjectiveStateEnum::PayloadBuildObjectiveState, "PayloadBuildObjectiveState"},
            {RocketBuildObjectiveStateEnum::BuildObjectiveState, "BuildObjectiveState"}};
}

constexpr bool IsPayloadState(std::optional<RocketBuildObjectiveStateEnum> state) {
    return state == RocketBuildObjectiveStateEnum::PayloadBuildObjectiveState;
}
