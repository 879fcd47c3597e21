#pragma once

#include "engine/core/Math.h"

#include <optional>

/// The point of the screen, in pixels, where currency was gained or spent and from which its feedback flies.
using SourcePosition = std::optional<Engine::Vec2>;
