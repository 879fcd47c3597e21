#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A text with its tags resolved: what is left to read, and how each character looks. Whatever resembles a tag but is
/// not one stays in the text.
struct Markup {
    /// The code of an inline sprite.
    static constexpr char32_t SpriteCode = 0xFFFC;

    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        /// Relative to the label's font size.
        float scale = 1;
        bool bold = false;
        bool italic = false;
        bool underlined = false;
        /// Indexes into `links` and `sprites`, or -1.
        int link = -1;
        int sprite = -1;
    };

    std::vector<Character> characters;
    std::vector<std::string> links;
    std::vector<std::string> sprites;

    /// Replaces the contents. `fontSize` is what an absolute `<size>` is measured against.
    void Parse(std::string_view text, float fontSize);
    /// The text without its tags, as UTF-8.
    std::string PlainText() const;
};

} // namespace Engine
