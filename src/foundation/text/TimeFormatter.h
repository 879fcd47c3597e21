#pragma once

#include "engine/core/DateTime.h"

#include <string>

/// The units that a duration may be shown in, as flags.
enum class TimeFormatterUnit { None = 1, Seconds = 2, Minutes = 4, Hours = 8, Days = 16, All = ~None };

constexpr TimeFormatterUnit operator|(TimeFormatterUnit left, TimeFormatterUnit right) {
    return static_cast<TimeFormatterUnit>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr TimeFormatterUnit operator~(TimeFormatterUnit units) {
    return static_cast<TimeFormatterUnit>(~static_cast<int>(units));
}

/// Whether two sets of units have any in common.
constexpr bool Contains(TimeFormatterUnit source, TimeFormatterUnit flags) {
    return (static_cast<int>(source) & static_cast<int>(flags)) != 0;
}

/// What follows the number of each unit.
struct TimeLocalizer {
    std::string days;
    std::string hours;
    std::string minutes;
    std::string seconds;
};

/// The unit texts of the player's current language.
TimeLocalizer DefaultTimeLocalizer();

/// Writes durations with one language's unit texts.
class BaseTimeFormatter {
public:
    explicit BaseTimeFormatter(TimeLocalizer localizer) : suffixes(std::move(localizer)) {}

    /// The two largest of the allowed units: "2d 05h", "5h 07m", "0m 45s".
    std::string Format(Engine::TimeSpan duration, TimeFormatterUnit units = TimeFormatterUnit::All) const;
    /// The whole duration counted in one unit, rounded down; empty unless `unit` is exactly one.
    std::string FormatSingleUnit(Engine::TimeSpan duration, TimeFormatterUnit unit) const;
    /// The largest unit that is not zero: "1d", "45s".
    std::string FormatSingleUnit(Engine::TimeSpan duration) const;

private:
    TimeLocalizer suffixes;
};

/// Writes durations in the player's current language, as BaseTimeFormatter does. Seconds are first rounded to the
/// nearest millisecond.
namespace TimeFormatter {

std::string Format(Engine::TimeSpan duration, TimeFormatterUnit units = TimeFormatterUnit::All);
std::string Format(double seconds, TimeFormatterUnit units = TimeFormatterUnit::All);
std::string FormatSingleUnit(Engine::TimeSpan duration, TimeFormatterUnit unit);
std::string FormatSingleUnit(double seconds, TimeFormatterUnit unit);
std::string FormatSingleUnit(Engine::TimeSpan duration);
std::string FormatSingleUnit(double seconds);

} // namespace TimeFormatter
