#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {
class Image;
class SceneObject;
} // namespace Engine

/// Colours a list's row by its place among its siblings, the colours taken in turn. Without colours it keeps its own.
void ColorRowInTurn(Engine::Image& background, const Engine::SceneObject& row,
                    const std::vector<Engine::Color>& colors);
