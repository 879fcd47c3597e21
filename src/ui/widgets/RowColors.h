#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {
class Image;
class SceneObject;
} // namespace Engine

/// The colour of a list's row at this place, the colours taken in turn. None without colours.
std::optional<Engine::Color> ColorInTurn(const std::vector<Engine::Color>& colors, std::size_t place);

/// Colours a list's row by its place among its siblings, the colours taken in turn. Without colours it keeps its own.
void ColorRowInTurn(Engine::Image& background, const Engine::SceneObject& row,
                    const std::vector<Engine::Color>& colors);
