#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// The material of a label: its outline, its shadow, and a colour that multiplies the label's own. Styles are found
/// under assets/TextStyles. Lengths are fractions of the font size.
struct TextStyle final : Asset {
    static std::unique_ptr<TextStyle> LoadFrom(const std::string& path);
    void Describe(Fields& fields) override;

    Color color;
    float outline = 0;
    Color outlineColor = Color::Black();
    Vec2 shadow{0};
    /// The outline's colour unless given.
    std::optional<Color> shadowColor;
};

} // namespace Engine
