/*
 * Wraps texts in rich-text tags, cuts and searches them, and turns identifiers or numbers into
 * label texts. The functions keep no state and give back new strings, so the views passed in are
 * needed only during the call. Both camel-case functions share SplitCamelCase and differ only in
 * whether a word keeps its capital. Work on letter case goes byte by byte, while Truncate reads
 * the UTF-8 lead bytes to find where characters begin.
 */
#include "foundation/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace {

long ToByte(float channel) {
    // Clamped first, so that a channel above 1 cannot need a third hex digit; 0.5 gives 127.5,
    // which rounds to 128 and is written "80".
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

std::string SplitCamelCase(std::string_view text, bool keepCapitals) {
    std::string words;
    unsigned char previous = 0;
    for (const unsigned char letter : text) {
        // Only a lowercase letter followed by a capital makes a break, so a run of capitals stays
        // whole, and so does "Level2Boss", where a digit comes before the capital.
        const bool startsWord = std::islower(previous) && std::isupper(letter);
        if (startsWord) {
            words += ' ';
        }
        words += static_cast<char>(startsWord && !keepCapitals ? std::tolower(letter) : letter);
        previous = letter;
    }
    return words;
}

} // namespace

std::string StringExtensions::ToBold(std::string_view value) {
    return fmt::format("<b>{}</b>", value);
}

std::string StringExtensions::ToItalic(std::string_view value) {
    return fmt::format("<i>{}</i>", value);
}

std::string StringExtensions::ToSize(std::string_view value, int size) {
    return fmt::format("<size={}>{}</size>", size, value);
}

std::string StringExtensions::ToColor(std::string_view value, const Engine::Color& color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       ToByte(color.a), value);
}

std::string StringExtensions::Truncate(std::string_view value, int limit) {
    if (limit < 0) {
        throw std::out_of_range("A text cannot be cut to a negative length.");
    }
    const auto end = std::ranges::find_if(value, [&limit](unsigned char byte) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsTwoUnits = byte >= 0xF0;
        // Continuation bytes cost nothing, so the last character that fits keeps all its bytes.
        // With a limit of 1, a four-byte character brings it to -1 at its lead byte and is left
        // out whole.
        limit -= continuesCharacter ? 0 : needsTwoUnits ? 2 : 1;
        return limit < 0;
    });
    return {value.begin(), end};
}

std::string StringExtensions::ReplaceAll(std::string_view value, std::string_view from, std::string_view to) {
    std::string replaced;
    // The search goes on behind each match, so text that came from `to` is never searched again.
    // An empty `from` would match at 0 forever, hence the check, which returns the text unchanged.
    for (std::size_t at = value.find(from); !from.empty() && at != value.npos; at = value.find(from)) {
        replaced.append(value.substr(0, at)).append(to);
        value.remove_prefix(at + from.size());
    }
    return replaced.append(value);
}

std::string StringUtils::ToTitleCase(std::string_view text) {
    return SplitCamelCase(text, true);
}

std::string StringUtils::ToSentenceCase(std::string_view text) {
    return SplitCamelCase(text, false);
}

std::string StringUtils::ToLineCase(std::string_view text) {
    std::string lines(text);
    std::ranges::replace(lines, ' ', '\n');
    return lines;
}

std::string StringUtils::ToSignedNumber(double value) {
    const double whole = std::round(value);
    // The comparison also catches the negative zero that -0.4 rounds to, which would otherwise be
    // written "-0".
    return whole == 0 ? "0" : fmt::format("{:+.0f}", whole);
}

std::string StringUtils::SanitizeQuotes(std::string_view text) {
    static constexpr auto Replacements = std::to_array<std::pair<std::string_view, char>>({
        {"\u2018", '\''},
        {"\u2019", '\''},
        {"\u201B", '\''},
        {"\u2032", '\''},
        {"\u201A", ','},
        {"\u201C", '"'},
        {"\u201D", '"'},
        {"\u201E", '"'},
        {"\u2033", '"'},
        {"\u2026", '.'},
    });
    std::string plain(text);
    for (const auto& [typeset, replacement] : Replacements) {
        // Resumes at the same place, because the plain character put there is shorter than what it
        // replaced and the next match may follow directly.
        for (auto at = plain.find(typeset); at != plain.npos; at = plain.find(typeset, at)) {
            plain.replace(at, typeset.size(), 1, replacement);
        }
    }
    return plain;
}

bool StringExtensions::StartsWithIgnoreCase(std::string_view value, std::string_view prefix) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // A value shorter than the prefix gives a shorter piece, which fails on length.
    return std::ranges::equal(value.substr(0, prefix.size()), prefix, {}, lower, lower);
}
