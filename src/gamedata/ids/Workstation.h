#pragma once

#include "engine/core/Enum.h"

/// The kinds of work area. A platform is an engineer floor.
enum class Workstation { Platform, Elevator, Deliverer };

inline Engine::EnumTable<Workstation> NamesOf(Workstation) {
    using enum Workstation;
    return {{Platform, "Platform"}, {Elevator, "Elevator"}, {Deliverer, "Deliverer"}};
}
