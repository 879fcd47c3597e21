#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a line may begin in a text: by the Unicode line breaking rules, with Japanese's strict rules on the small
/// kana, the prolonged sound mark and the punctuation that may not begin or end a line.
enum class LineStart : std::uint8_t {
    Never,
    /// Inside a word, as between two characters of a word in Japanese, which has no spaces to set its words apart.
    InsideWord,
    /// Between the parts of a word that the dictionary finds, as between a verb's stem and its ending in Japanese.
    BetweenParts,
    BetweenWords,
};

/// One for each character of the text; the first is `Never`. A line may also begin after a line break ('\n').
std::vector<LineStart> FindLineStarts(std::u32string_view text);

} // namespace Engine
