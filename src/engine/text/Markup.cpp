/*
 * Turns tagged UTF-8 into one styled record per character, with lists of link and sprite names
 * that the records refer to by index. Parse walks the text from the front: a '<' with a later '>'
 * goes to the TagReader, which changes the style that the following characters copy. What the
 * reader refuses is decoded one character at a time as ordinary text. A tag left open holds to the
 * end, and PlainText encodes the records as UTF-8 again.
 */
#include "engine/text/Markup.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t ReplacementCode = 0xFFFD;

/// Takes one character off the front of non-empty UTF-8. Each malformed byte reads as a replacement character.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0x41 has none and is ASCII, 0xE3 has three.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A single one bit marks a continuation byte without its lead.
    if (length == 1 || length > 4) {
        return ReplacementCode;
    }
    // Keeps the lead's payload bits: for length 3 the mask is 0x0F, and 0xE3 gives 3.
    char32_t code = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The offending byte is not taken, so a '<' after a broken sequence can still open a tag.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return ReplacementCode;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

void AppendCode(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> leads{0x00, 0xC0, 0xE0, 0xF0};
    // Each threshold passed adds a byte. U+3042 passes two, so it becomes 0xE3, then 0x81 and
    // 0x82.
    int continuations = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(leads[continuations] | code >> 6 * continuations);
    while (continuations-- > 0) {
        text += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
    }
}

// A bad colour yields nothing instead of an error, so its tag stays in the text and the label
// still loads.
std::optional<Color> ParseColor(std::string_view value) {
    try {
        return value.empty() ? std::nullopt : std::optional(Color::Parse(value));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// "150%" gives 1.5, and so does "60" at a font size of 40. The number must fill the whole value,
// so "12px" is refused. The range test is negated so that it refuses NaN too, and an empty value
// fails it by leaving the number at 0.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool isPercent = value.ends_with('%');
    const char* end = value.data() + value.size() - isPercent;
    float number = 0;
    if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0 && number < 10000)) {
        return std::nullopt;
    }
    return number / (isPercent ? 100 : fontSize);
}

/// Follows the tags of one text. Colours and sizes nest; the others are simply on or off.
class TagReader {
public:
    TagReader(Markup& target, float labelFontSize) : markup(target), fontSize(labelFontSize) {}

    void Add(char32_t code) {
        style.code = code;
        style.color = colors.empty() ? std::nullopt : std::optional(colors.back());
        style.scale = scales.empty() ? 1 : scales.back();
        markup.characters.push_back(style);
    }

    /// Returns false when `tag`, the text between angle brackets, is not one of ours.
    bool Read(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        tag.remove_prefix(opens ? 0 : 1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // The minimum serves tags without '=', where a start beyond the end would make substr
        // throw.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }

        if (name == "color") {
            return Nest(colors, opens, ParseColor(value));
        }
        if (name == "size") {
            return Nest(scales, opens, ParseScale(value, fontSize));
        }
        if (name == "b") {
            style.bold = opens;
        } else if (name == "i") {
            style.italic = opens;
        } else if (name == "u") {
            style.underlined = opens;
        } else if (name == "br") {
            Add('\n');
        } else if (name == "link") {
            style.link = opens ? Remember(markup.links, value) : -1;
        } else if (name == "sprite" && !value.empty()) {
            Add(Markup::SpriteCode);
            // Set on the finished record rather than on the running style, so the characters that
            // follow keep -1.
            markup.characters.back().sprite = Remember(markup.sprites, value);
        } else {
            return false;
        }
        return true;
    }

private:
    template <class T>
    static bool Nest(std::vector<T>& stack, bool opens, const std::optional<T>& value) {
        if (opens && value) {
            stack.push_back(*value);
        } else if (!opens && !stack.empty()) {
            stack.pop_back();
        }
        return !opens || value;
    }

    // Equal values are not merged: two links to the same target get two indexes, which keeps them
    // apart.
    static int Remember(std::vector<std::string>& list, std::string_view value) {
        list.emplace_back(value);
        return static_cast<int>(list.size()) - 1;
    }

    Markup& markup;
    float fontSize;
    // The running style. Its code, colour and scale are set anew by each Add; the rest lasts until
    // a tag changes it.
    Markup::Character style;
    std::vector<Color> colors;
    std::vector<float> scales;
};

} // namespace

void Markup::Parse(std::string_view text, float fontSize) {
    characters.clear();
    links.clear();
    sprites.clear();

    TagReader reader(*this, fontSize);
    while (!text.empty()) {
        const std::size_t tagEnd = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        // When a tag is refused, only its '<' is consumed below, so "<<b>" shows one '<' and then
        // still turns bold on.
        if (tagEnd != std::string_view::npos && reader.Read(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else if (const char32_t code = TakeCode(text); code == '\t') {
            // Tabs become spaces and other control characters except '\n' are dropped, so "\r\n"
            // makes one line break.
            reader.Add(' ');
        } else if (code >= ' ' || code == '\n') {
            reader.Add(code);
        }
    }
}

std::string Markup::PlainText() const {
    std::string text;
    for (const Character& character : characters) {
        // Sprites have no text of their own; the line breaks from <br> are kept.
        if (character.sprite < 0) {
            AppendCode(text, character.code);
        }
    }
    return text;
}

} // namespace Engine
