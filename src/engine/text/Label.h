#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// Shows UTF-8 text with tags (see docs/ui.md). Text that would not fit its rectangle wraps and shrinks, and is never
/// cut off. Setting the text that it has already costs nothing.
class Label final : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    Label() : Graphic(false) {}

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);
    /// Shows a term's translation.
    void SetTerm(std::string_view newTerm);
    /// The text without its tags.
    std::string PlainText();

    const TextStyle* Style() const { return style; }
    void SetStyle(const TextStyle* newStyle) { style = newStyle; }
    /// The size of text that fits.
    float FontSize() const { return options.fontSize; }
    void SetFontSize(float size);

    /// Tags do not count. Hidden characters keep their room, so typed-out text does not jump.
    int CharacterCount();
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    /// The room that the text takes in the rectangle as it is now.
    Vec2 RenderedSize();
    float RenderedWidth() { return RenderedSize().x; }
    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    void Draw(Painter& painter) override;
    /// A label with links always does.
    bool StopsTouches() const override;
    std::optional<Vec2> ContentSize(float width) override;

private:
    struct Coat;

    void Describe(Fields& fields) override;
    void OnAttached() override;
    void OnActivate() override;

    void Translate();
    void Invalidate();
    TextLayout& Parsed();
    const TextLayout& Arranged();
    void DrawCoat(Painter& painter, const Coat& coat);

    std::string text;
    std::string term;
    std::string termLanguage;
    const TextStyle* style = nullptr;
    TextLayout::Options options;
    int visibleCharacters = AllCharacters;

    TextLayout layout;
    std::vector<const Sprite*> sprites;
    bool isParsed = false;
    std::optional<Vec2> arrangedBox;
};

} // namespace Engine
