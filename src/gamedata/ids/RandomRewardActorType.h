#pragma once

#include "engine/core/Enum.h"

/// What carries a random reward into the hangar.
enum class RandomRewardActorType { UFO = 0, Crane = 2 };

inline Engine::EnumTable<RandomRewardActorType> NamesOf(RandomRewardActorType) {
    using enum RandomRewardActorType;
    return {{UFO, "UFO"}, {Crane, "Crane"}};
}
