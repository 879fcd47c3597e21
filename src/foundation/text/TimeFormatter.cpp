/*
 * Turns durations into short texts with the unit suffixes of the current language. The functions
 * in TimeFormatter pass each call on to one shared BaseTimeFormatter, which CurrentFormatter
 * replaces when the language code differs from the one it was built for. Durations given in
 * seconds first go through ToDuration and then take the same path as a TimeSpan.
 */
#include "foundation/text/TimeFormatter.h"

#include "engine/core/Log.h"
#include "engine/text/Localization.h"

#include <cmath>

using Engine::TimeSpan;

namespace {

/// Rebuilt whenever the language is found to have changed.
const BaseTimeFormatter& CurrentFormatter() {
    // Empty at first, so the first call always builds a real formatter in place of the one without
    // suffixes. The reference handed out is to this one shared object, whose suffixes change with
    // the language.
    static std::optional<std::string> language;
    static BaseTimeFormatter formatter({});
    if (language != Engine::Localization::CurrentLanguageCode()) {
        language = Engine::Localization::CurrentLanguageCode();
        formatter = BaseTimeFormatter(DefaultTimeLocalizer());
    }
    return formatter;
}

TimeSpan ToDuration(double seconds) {
    // Without the rounding, a value just under a whole second would lose that second: 59.9999
    // becomes 60 and reads "1m 00s", not "0m 59s".
    return TimeSpan::FromSeconds(std::round(seconds * 1000) / 1000);
}

std::string Whole(double count, std::string_view suffix) {
    return fmt::format("{}{}", static_cast<std::int64_t>(std::floor(count)), suffix);
}

} // namespace

TimeLocalizer DefaultTimeLocalizer() {
    using Engine::Localization::Translate;
    // Filled by position, so the order must stay that of the fields in TimeLocalizer.
    return {Translate("Main/time_format_day"), Translate("Main/time_format_hour"), Translate("Main/time_format_minute"),
            Translate("Main/time_format_second")};
}

std::string BaseTimeFormatter::Format(TimeSpan duration, TimeFormatterUnit units) const {
    using enum TimeFormatterUnit;
    const auto write = [&](double count, std::string_view suffix, TimeFormatterUnit lesserUnit, int lesserCount,
                           std::string_view lesserSuffix) {
        // Truncated before Whole rounds down, so a negative count drops its fraction towards zero:
        // -1.5 minutes gives -1, not -2.
        const std::string first = Whole(std::trunc(count), suffix);
        return Contains(units, lesserUnit) ? fmt::format("{} {:02}{}", first, lesserCount, lesserSuffix) : first;
    };
    // A unit that is not allowed passes its amount down to the next, since the totals are not
    // capped: 50 hours read "2d 02h" with all units, but "50h 00m" without days.
    if (duration.TotalDays() >= 1 && Contains(units, Days)) {
        return write(duration.TotalDays(), suffixes.days, Hours, duration.Hours(), suffixes.hours);
    }
    if (duration.TotalHours() >= 1 && Contains(units, Hours)) {
        return write(duration.TotalHours(), suffixes.hours, Minutes, duration.Minutes(), suffixes.minutes);
    }
    // Reached by whatever is left, so minutes are written even if `units` lacks them or the
    // duration is under a minute.
    return write(duration.TotalMinutes(), suffixes.minutes, Seconds, duration.Seconds(), suffixes.seconds);
}

std::string BaseTimeFormatter::FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit) const {
    switch (unit) {
    case TimeFormatterUnit::Days: return Whole(duration.TotalDays(), suffixes.days);
    case TimeFormatterUnit::Hours: return Whole(duration.TotalHours(), suffixes.hours);
    case TimeFormatterUnit::Minutes: return Whole(duration.TotalMinutes(), suffixes.minutes);
    case TimeFormatterUnit::Seconds: return Whole(duration.TotalSeconds(), suffixes.seconds);
    default: return {};
    }
}

std::string BaseTimeFormatter::FormatSingleUnit(TimeSpan duration) const {
    // Looks at the parts of the duration, not its totals, and drops the smaller ones: 90 minutes
    // read "1h". Zero falls through to "0s".
    if (duration.Days() > 0) {
        return Whole(duration.Days(), suffixes.days);
    }
    if (duration.Hours() > 0) {
        return Whole(duration.Hours(), suffixes.hours);
    }
    if (duration.Minutes() > 0) {
        return Whole(duration.Minutes(), suffixes.minutes);
    }
    return Whole(duration.Seconds(), suffixes.seconds);
}

std::string TimeFormatter::Format(TimeSpan duration, TimeFormatterUnit units) {
    return CurrentFormatter().Format(duration, units);
}

std::string TimeFormatter::Format(double seconds, TimeFormatterUnit units) {
    // Stops values that a TimeSpan cannot hold before ToDuration converts them. The text returned
    // is the same in every language.
    if (seconds > TimeSpan::Max().TotalSeconds()) {
        Engine::Log::Error("Unable to format infinity timespan!");
        return "Infinity";
    }
    return Format(ToDuration(seconds), units);
}

std::string TimeFormatter::FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit) {
    return CurrentFormatter().FormatSingleUnit(duration, unit);
}

std::string TimeFormatter::FormatSingleUnit(double seconds, TimeFormatterUnit unit) {
    return FormatSingleUnit(ToDuration(seconds), unit);
}

std::string TimeFormatter::FormatSingleUnit(TimeSpan duration) {
    return CurrentFormatter().FormatSingleUnit(duration);
}

std::string TimeFormatter::FormatSingleUnit(double seconds) {
    return FormatSingleUnit(ToDuration(seconds));
}
