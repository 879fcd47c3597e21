/*
 * Keeps a label's text, lays it out on demand and draws it in coats. A changed text, term or font
 * size only marks the parse as stale; Parsed then translates, parses and loads the sprites, and
 * Arranged places the characters again when the parse or the rectangle's size is new. Whatever
 * reads placements goes through Arranged first, because characters and placements are matched by
 * index.
 */
#include "engine/text/Label.h"

#include "engine/text/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/drawing/Painter.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float BoldSpread = 0.018f;
constexpr float ItalicSlant = 0.2f;
constexpr float UnderlineTop = -0.1f;
constexpr float UnderlineBottom = -0.18f;

/// A term's name, which is checked where a template gives it.
struct Term {
    static Term FromData(const Data& data) {
        // An empty name passes, and means that the label has no term.
        if (!data.AsText().empty() && !Localization::HasTerm(data.AsText())) {
            data.Fail("there is no term '" + data.AsText() + "'");
        }
        return {data.AsText()};
    }

    std::string name;
};

// Fits the longer side to SpriteSide and keeps the proportions, so a sprite of 64 by 32 is drawn
// half as tall as it is wide. Its centre lies at half the height of a capital, which lines it up
// with the letters.
Rect SpriteArea(const Sprite& sprite, Vec2 pen, float fontSize) {
    const Vec2 center = pen + Vec2(TextLayout::SpriteSide, TextLayout::CapHeight) * fontSize / 2.0f;
    const Vec2 size = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) * TextLayout::SpriteSide * fontSize;
    return {center - size / 2.0f, center + size / 2.0f};
}

} // namespace

/// One pass over the whole text: the shadow, the outline or the face. Lengths are in font sizes.
struct Label::Coat {
    /// None for the face, whose colour is the text's own.
    std::optional<Color> color;
    float spread = 0;
    bool isHollow = false;
    Vec2 offset{0};
};

ENGINE_REGISTER(Label);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    if (!fields.IsReading()) {
        return;
    }
    Term designedTerm;
    Alignment alignment;
    fields.Optional("text", text);
    fields.Optional("term", designedTerm);
    fields.Optional("size", options.fontSize);
    fields.Optional("style", style);
    fields.Optional("align", alignment);
    fields.Optional("wrap", options.wrap);
    fields.Optional("lineSpacing", options.lineSpacing);
    term = designedTerm.name;
    options.alignment = alignment.point;
}

void Label::OnAttached() {
    Translate();
}

void Label::OnActivate() {
    Translate();
}

void Label::SetText(std::string_view newText) {
    // Cleared even when the text stays the same, or the next change of language would replace this
    // text with the old term's translation.
    term.clear();
    if (text != newText) {
        text = newText;
        Invalidate();
    }
}

void Label::SetTerm(std::string_view newTerm) {
    if (term != newTerm) {
        term = newTerm;
        // Forgetting the language makes Translate fetch the new term although the language has not
        // changed.
        termLanguage.clear();
    }
    Translate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(options.fontSize, size) != size) {
        Invalidate();
    }
}

void Label::Translate() {
    if (!term.empty() && termLanguage != Localization::CurrentLanguageCode()) {
        termLanguage = Localization::CurrentLanguageCode();
        text = Localization::Translate(term);
        Invalidate();
    }
}

void Label::Invalidate() {
    isParsed = false;
    Rectangle().InvalidateLayout();
}

TextLayout& Label::Parsed() {
    // This comes before the flag is tested, because a change of language invalidates the parse.
    Translate();
    if (!std::exchange(isParsed, true)) {
        // An empty box equals no size, so Arranged places the new text even in a rectangle that
        // has not changed.
        arrangedBox.reset();
        layout.SetText(text, options);
        sprites.clear();
        for (const std::string& name : layout.Text().sprites) {
            // A sprite that is not found keeps its null entry, since characters refer to sprites
            // by index; DrawCoat tests for it.
            sprites.push_back(TryLoad<Sprite>(name));
            if (!sprites.back()) {
                Log::Error("The label {} finds no sprite '{}'.", Object().Path(), name);
            }
        }
    }
    return layout;
}

const TextLayout& Label::Arranged() {
    Parsed();
    if (arrangedBox != Rectangle().Size()) {
        arrangedBox = Rectangle().Size();
        layout.Arrange(*arrangedBox);
    }
    return layout;
}

std::string Label::PlainText() {
    return Parsed().Text().PlainText();
}

int Label::CharacterCount() {
    return static_cast<int>(Parsed().Text().characters.size());
}

Vec2 Label::RenderedSize() {
    // Pending layouts are settled first, so that the text is arranged in the rectangle's current
    // size.
    RectTransform::UpdateLayouts();
    return Arranged().Size();
}

std::optional<Vec2> Label::ContentSize(float width) {
    return Parsed().Measure(width);
}

bool Label::StopsTouches() const {
    // Searches the raw text, tags included, since this const method cannot bring the parse up to
    // date.
    return Touchable() || text.find("<link") != std::string::npos;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) {
    const Markup& markup = Arranged().Text();
    const Vec2 point = Rectangle().ScreenToLocal(screenPoint) - Rectangle().LocalRect().min;
    for (std::size_t index = 0; index < markup.characters.size(); ++index) {
        const TextLayout::Placement& placed = layout.Placements()[index];
        // The cell runs from 0.3 font sizes below the baseline to a whole one above it: at size 20
        // with the pen at height 100, from 94 to 120.
        const Rect cell{placed.pen - Vec2(0, 0.3f * placed.fontSize), placed.pen + Vec2(placed.width, placed.fontSize)};
        if (const int link = markup.characters[index].link; link >= 0 && cell.Contains(point)) {
            return markup.links[link];
        }
    }
    return std::nullopt;
}

void Label::Draw(Painter& painter) {
    if (Alpha() <= 0) {
        return;
    }
    Arranged();
    // Whole coats go one over the other, so that no letter's outline covers its neighbour.
    // Dark coats would muddy a face that lets them through, so as it fades the shadow goes first and the outline is
    // hollowed out.
    const float opacity = Alpha() * painter.Alpha();
    if (style && style->shadow != Vec2(0)) {
        const Color shadow = style->shadowColor.value_or(style->outlineColor);
        // The sixth power makes the shadow fade well ahead of the face: at opacity 0.5 about 0.016
        // of its alpha is left. It spreads as far as the outline, so that it matches the outlined
        // letters.
        DrawCoat(painter, {shadow.WithAlpha(shadow.a * std::pow(opacity, 6.0f)), style->outline, false, style->shadow});
    }
    if (style && style->outline > 0) {
        DrawCoat(painter, {style->outlineColor, style->outline, opacity < 1});
    }
    DrawCoat(painter, {});
}

void Label::DrawCoat(Painter& painter, const Coat& coat) {
    const Vec2 origin = Rectangle().LocalRect().min;
    // The colour's own alpha is put aside here, as transparency reaches all coats alike through
    // the opacity below.
    const Color faceColor = GetColor().WithAlpha(1) * (style ? style->color : Color::White());
    const Color opacity = Color::White().WithAlpha(Alpha());
    // A negative count shows nothing, and AllCharacters is cut to the number of placements. Since
    // the whole text has been arranged, showing more characters moves none of those already drawn.
    const auto count = std::min<std::size_t>(layout.Placements().size(), std::max(visibleCharacters, 0));
    for (std::size_t index = 0; index < count; ++index) {
        const Markup::Character& character = layout.Text().characters[index];
        const TextLayout::Placement& placed = layout.Placements()[index];
        const Vec2 pen = origin + placed.pen + coat.offset * placed.fontSize;
        // Sprites are drawn with the face alone, in their own colours; only the label's alpha
        // applies to them.
        if (character.sprite >= 0 && sprites[character.sprite] && !coat.color) {
            painter.SetColor(opacity);
            painter.DrawSprite(*sprites[character.sprite],
                               SpriteArea(*sprites[character.sprite], pen, placed.fontSize));
        } else if (placed.glyph.font) {
            // The coat's colour wins over a character's own, and that over the face colour, so
            // coloured words still get a plain shadow and outline.
            painter.SetColor(coat.color.value_or(character.color.value_or(faceColor)) * opacity);
            painter.DrawGlyph(
                placed.glyph, pen, placed.fontSize,
                {coat.spread + (character.bold ? BoldSpread : 0), coat.isHollow, character.italic ? ItalicSlant : 0});
            if (character.underlined && !coat.color) {
                // Small print would get a line thinner than a pixel, which the screen may leave out altogether.
                const float top = UnderlineTop * placed.fontSize;
                // At size 10 the line would run from -1 to -1.8; with pixels 1 unit high its
                // bottom moves down to -2. At size 20 it is 1.6 thick and stays as it is.
                const float bottom = std::min(UnderlineBottom * placed.fontSize, top - painter.PixelHeight());
                painter.DrawRectangle({pen + Vec2(0, bottom), pen + Vec2(placed.width, top)});
            }
        }
    }
}

} // namespace Engine
