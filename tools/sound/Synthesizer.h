#pragma once

#include "sound/Recipe.h"

inline constexpr int SampleRate = 44100;

using Instruments = std::map<std::string, Instrument>;
/// Left and right.
using Samples = std::vector<Engine::Vec2>;

/// Throws for an unknown instrument or note.
Samples Synthesize(const Recipe& recipe, const Instruments& instruments, float transpose);
