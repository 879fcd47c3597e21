/*
 * Cuts a text into views of the caller's characters without copying, so the results last only as
 * long as that text does.
 */
#include "foundation/text/Parsing.h"

std::string_view Parsing::Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Parsing::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator, so an empty text still gives one empty piece.
    pieces.push_back(text);
    return pieces;
}
