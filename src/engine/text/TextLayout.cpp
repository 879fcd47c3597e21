#include "engine/text/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float LineHeight = 1.2f;
/// Narrower spaces close up between outlined words.
constexpr float SpaceAdvance = 0.24f;
constexpr float BoldAdvance = 0.03f;
/// A text measured for its own box must not be shrunk by rounding.
constexpr float FitTolerance = 1.0001f;
/// Shrinking further than this for the sake of one long word, such as an address, is worse than splitting the word.
constexpr float SplitWordsBelow = 0.4f;

/// The plain space and the two that do not break.
bool IsSpace(char32_t code) {
    return code == ' ' || code == 0xA0 || code == 0x202F;
}

/// Shows nothing and takes no room: it marks where a word that has no space in it may break, as between the two
/// words of a name written in katakana.
constexpr char32_t BreakHint = 0x200B;

/// A line breaks inside a word, which Japanese has no spaces to set apart, only where the last break between words
/// would leave it less full than this; and then between the word's parts, as before a verb's ending, unless that too
/// leaves it less full. A word after a space is kept whole, as in any language with spaces.
constexpr float FullLine = 0.8f;

} // namespace

void TextLayout::SetText(std::string_view text, const Options& newOptions) {
    options = newOptions;
    markup.Parse(text, options.fontSize);
    placements.clear();
    advances.clear();

    std::u32string codes;
    for (const Markup::Character& character : markup.characters) {
        codes.push_back(character.code);
    }
    lineStarts = FindLineStarts(codes);

    Font& font = Font::Default();
    for (const Markup::Character& character : markup.characters) {
        const bool isGlyph = character.sprite < 0 && character.code != '\n' && character.code != BreakHint;
        const Font::Glyph glyph = isGlyph ? font.Find(IsSpace(character.code) ? ' ' : character.code) : Font::Glyph{};
        if (!placements.empty()) {
            advances.back() += Font::Kerning(placements.back().glyph, glyph) * character.scale;
        }
        const float advance = character.sprite >= 0         ? SpriteSide
                              : IsSpace(character.code)     ? SpaceAdvance
                              : character.code == BreakHint ? 0
                                                            : glyph.advance;
        advances.push_back((advance + (character.bold ? BoldAdvance : 0)) * character.scale);
        placements.push_back({.glyph = glyph});
    }
}

Vec2 TextLayout::Measure(float width) {
    const float fontSize = FitFontSize({width, Unlimited});
    return Extent() * fontSize;
}

void TextLayout::Arrange(Vec2 box) {
    const float fontSize = FitFontSize(box);
    size = Extent() * fontSize;

    float top = size.y + (box.y - size.y) * options.alignment.y;
    for (const Line& line : lines) {
        // Capitals and digits stand in the middle of their line, which is what looks centred on a button.
        Vec2 pen{(box.x - line.width * fontSize) * options.alignment.x,
                 top - line.height * fontSize * (1 + CapHeight) / 2};
        for (std::size_t index = line.begin; index < line.end; ++index) {
            Placement& placement = placements[index];
            placement.pen = pen;
            placement.fontSize = fontSize * markup.characters[index].scale;
            placement.width = fontSize * advances[index];
            pen.x += placement.width;
        }
        top -= (line.height + LineGap()) * fontSize;
    }
}

/// Leaves `lines` broken for the size that it returns.
float TextLayout::FitFontSize(Vec2 box) {
    const auto fits = [&](float fontSize) {
        const Vec2 room = box * FitTolerance / fontSize;
        const Vec2 extent =
            BreakLines(options.wrap ? room.x : Unlimited, fontSize < options.fontSize * SplitWordsBelow);
        return extent.x <= room.x && extent.y <= room.y;
    };
    if (fits(options.fontSize)) {
        return options.fontSize;
    }
    float fitting = options.fontSize / 100;
    float tooLarge = options.fontSize;
    for (int step = 0; step < 8; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    fits(fitting);
    return fitting;
}

Vec2 TextLayout::BreakLines(float width, bool splitWords) {
    lines.clear();
    for (std::size_t begin = 0; begin < advances.size(); begin = lines.back().end) {
        lines.push_back(NextLine(begin, width, splitWords));
    }
    return Extent();
}

TextLayout::Line TextLayout::NextLine(std::size_t begin, float width, bool splitWords) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    std::optional<Line> atLastPartBreak;
    std::optional<Line> atLastWordBreak;
    float pen = 0;
    while (line.end < advances.size()) {
        const Markup::Character& character = markup.characters[line.end];
        const bool isFirst = line.end == begin;
        if (!isFirst && lineStarts[line.end] != LineStart::Never) {
            atLastBreak = line;
            if (lineStarts[line.end] >= LineStart::BetweenParts) {
                atLastPartBreak = line;
            }
            if (lineStarts[line.end] == LineStart::BetweenWords) {
                atLastWordBreak = line;
            }
        }
        pen += advances[line.end];
        if (character.code != ' ' && character.code != '\n') {
            if (pen > width && !isFirst && (atLastBreak || splitWords)) {
                const bool afterSpace = atLastWordBreak && markup.characters[atLastWordBreak->end - 1].code == ' ';
                const auto isFull = [&](const std::optional<Line>& end) {
                    return end && end->width >= width * FullLine;
                };
                if (atLastWordBreak && (afterSpace || isFull(atLastWordBreak))) {
                    return *atLastWordBreak;
                }
                if (isFull(atLastPartBreak)) {
                    return *atLastPartBreak;
                }
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        line.height = std::max(line.height, character.scale);
        ++line.end;
        if (character.code == '\n') {
            break;
        }
    }
    return line;
}

Vec2 TextLayout::Extent() const {
    Vec2 extent{0, lines.empty() ? 0 : -LineGap()};
    for (const Line& line : lines) {
        extent = {std::max(extent.x, line.width), extent.y + line.height + LineGap()};
    }
    return extent;
}

float TextLayout::LineGap() const {
    return LineHeight * options.lineSpacing - 1;
}

} // namespace Engine
