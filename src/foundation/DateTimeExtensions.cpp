/*
 * Builds the text by walking a pattern chosen by language code. Each pass takes a run of one
 * repeated character off the front and appends either a field of the moment or the run itself, as
 * with slashes and colons.
 */
#include "foundation/DateTimeExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// Short date, a space, short time: d and M are the day and month, doubled for two digits; h is the hour of twelve,
/// H of twenty-four; tt is AM or PM.
constexpr std::string_view NeutralPattern = "MM/dd/yyyy HH:mm";
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> PatternsByLanguage{{
    {"en", "M/d/yyyy h:mm tt"},
    {"es", "dd/MM/yyyy H:mm"},
    {"ja", "yyyy/MM/dd H:mm"},
}};

} // namespace

std::string DateTimeExtensions::ToShortDateTime(Engine::DateTime moment, std::string_view languageCode) {
    const auto found =
        std::ranges::find(PatternsByLanguage, languageCode, &std::pair<std::string_view, std::string_view>::first);
    // The code must match a table entry exactly, so "en-US" gets the neutral pattern.
    std::string_view pattern = found == PatternsByLanguage.end() ? NeutralPattern : found->second;

    const int hour = moment.Hour();
    const int minute = moment.TimeOfDay().Minutes();
    std::string text;
    while (!pattern.empty()) {
        // The last run has nothing after it, so the search gives npos; the minimum turns that into
        // the length left.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const std::string_view token = pattern.substr(0, run);
        pattern.remove_prefix(run);
        if (token == "yyyy") {
            text += fmt::format("{:04}", moment.Year());
        } else if (token.front() == 'M') {
            // The run length is the least width: March is "3" for M and "03" for MM.
            text += fmt::format("{:0{}}", moment.Month(), token.size());
        } else if (token.front() == 'd') {
            text += fmt::format("{:0{}}", moment.Day(), token.size());
        } else if (token.front() == 'H') {
            text += fmt::format("{:0{}}", hour, token.size());
        } else if (token.front() == 'h') {
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            text += fmt::format("{:0{}}", (hour + 11) % 12 + 1, token.size());
        } else if (token == "mm") {
            text += fmt::format("{:02}", minute);
        } else if (token == "tt") {
            text += hour < 12 ? "AM" : "PM";
        } else {
            text += token;
        }
    }
    return text;
}
