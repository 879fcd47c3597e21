/*
 * Picks a row's colour by its place, starting over when the colours run out.
 */
#include "ui/widgets/RowColors.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

std::optional<Engine::Color> ColorInTurn(const std::vector<Engine::Color>& colors, std::size_t place) {
    if (colors.empty()) {
        return std::nullopt;
    }
    // With three colours, place 4 takes index 1. The check above keeps the divisor from being
    // zero.
    return colors[place % colors.size()];
}

void ColorRowInTurn(Engine::Image& background, const Engine::SceneObject& row,
                    const std::vector<Engine::Color>& colors) {
    if (const auto color = ColorInTurn(colors, static_cast<std::size_t>(row.SiblingIndex()))) {
        background.SetColor(*color);
    }
}
