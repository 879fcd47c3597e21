#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

/// Reading data files and ids. Nothing here depends on the player's language.
namespace Parsing {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Reads a whole text as an integer or a float, allowing a sign and blanks around it. On failure `value` is left as
/// it was, and the result tells a text that is no number from one that is out of range.
template <class T>
std::errc ReadNumber(std::string_view text, T& value) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (end != text.data() + text.size()) {
        return std::errc::invalid_argument;
    }
    if (error == std::errc{}) {
        value = parsed;
    }
    return error;
}

template <class T>
bool TryReadNumber(std::string_view text, T& value) {
    return ReadNumber(text, value) == std::errc{};
}

} // namespace Parsing
