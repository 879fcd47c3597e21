#pragma once

#include "engine/assets/Asset.h"

#include <unordered_map>

struct FT_FaceRec_;

namespace Engine {

/// A typeface, with the fonts that supply the characters that it lacks. Its file is opened on first use.
class Font final : public Asset {
public:
    /// Lengths are in font sizes.
    struct Glyph {
        const Font* font = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    /// A glyph's picture, top row first, in which 128 is the edge and more is inside.
    struct DistanceField {
        static constexpr int PixelsPerEm = 48;
        /// How far the field reaches to each side of the edge, in its pixels and in font sizes.
        static constexpr int ReachPixels = 11;
        static constexpr float Reach = static_cast<float>(ReachPixels) / PixelsPerEm;

        Vec2i size{0};
        std::vector<std::uint8_t> pixels;
        /// From the pen, in font sizes.
        Rect bounds;
    };

    /// The font of all labels: assets/Fonts/Default.yaml.
    static Font& Default();
    void Describe(Fields& fields) override;

    /// Searched in order. A new order holds for texts that are set afterwards.
    std::vector<const Font*>& Fallbacks() { return fallbacks; }

    Glyph Find(char32_t code) const;
    static float Kerning(const Glyph& left, const Glyph& right);
    DistanceField Render(unsigned glyphIndex) const;

private:
    FT_FaceRec_& Face() const;
    Glyph FindOwn(char32_t code) const;

    std::string file;
    std::vector<const Font*> fallbacks;
    mutable std::shared_ptr<FT_FaceRec_> face;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace Engine
