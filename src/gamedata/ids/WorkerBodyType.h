#pragma once

#include "engine/core/Enum.h"

/// The build of a crew member's body.
enum class WorkerBodyType { Common, Hulk };

inline Engine::EnumTable<WorkerBodyType> NamesOf(WorkerBodyType) {
    using enum WorkerBodyType;
    return {{Common, "Common"}, {Hulk, "Hulk"}};
}
