#pragma once

#include "engine/core/Task.h"

#include <functional>

/// Calls `step` once a frame, starting in this one, with a progress that grows evenly and ends at exactly 1.
Engine::Routine TweenOver(float seconds, std::function<void(float progress)> step);
