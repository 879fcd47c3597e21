#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

/// The game's shared random numbers. With one seed, a run repeats exactly. Main thread only.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From 0 to 1, both included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// The upper end is excluded; an empty range gives its lower end.
int Range(int min, int maxExclusive);
Vec3 InsideUnitSphere();

/// A fresh GUID in its usual text form. It never repeats, whatever the seed, so runs can share a save.
std::string NewGuid();

} // namespace Engine::Random
