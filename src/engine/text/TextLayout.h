#pragma once

#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"

#include <limits>
#include <span>

namespace Engine {

/// Breaks a text into lines and places its characters in a box, at the largest size up to the wanted one at which all
/// of it fits. It needs font metrics only, so it works without drawing.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();
    /// The height of capitals and the side of an inline sprite, in font sizes.
    static constexpr float CapHeight = 0.73f;
    static constexpr float SpriteSide = 1.15f;

    struct Options {
        float fontSize = 40;
        float lineSpacing = 1;
        bool wrap = true;
        /// (0, 0) is bottom left and (1, 1) top right.
        Vec2 alignment{0.5f};
    };

    /// Where the character with the same index in `Text()` stands.
    struct Placement {
        Font::Glyph glyph;
        /// The left end of its baseline, from the box's bottom left corner.
        Vec2 pen{};
        float fontSize = 0;
        float width = 0;
    };

    void SetText(std::string_view text, const Options& newOptions);
    /// The room that the text takes when it may be as high as it likes.
    Vec2 Measure(float width);
    void Arrange(Vec2 box);

    const Markup& Text() const { return markup; }
    std::span<const Placement> Placements() const { return placements; }
    /// The room that the arranged text takes.
    Vec2 Size() const { return size; }

private:
    /// Lengths are in font sizes.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float height = 0;
    };

    float FitFontSize(Vec2 box);
    Vec2 BreakLines(float width, bool splitWords);
    Line NextLine(std::size_t begin, float width, bool splitWords) const;
    Vec2 Extent() const;
    float LineGap() const;

    Options options;
    Markup markup;
    std::vector<float> advances;
    std::vector<LineStart> lineStarts;
    std::vector<Line> lines;
    std::vector<Placement> placements;
    Vec2 size{};
};

} // namespace Engine
