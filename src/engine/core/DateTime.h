#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns. Arithmetic saturates, and NaN counts as no time.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    static constexpr TimeSpan Max() { return {std::numeric_limits<std::int64_t>::max()}; }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    /// The whole days, and what is left of each smaller unit.
    int Days() const { return static_cast<int>(ticks / TicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / (TicksPerSecond / 1000) % 1000); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t ticks = 0;
};

/// A moment in ticks since the start of year 1, kept within years 1 to 9999. Comparing and subtracting look at the
/// ticks alone, whatever the kinds. Stored documents hold it in the binary form.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    /// The start of year 1, which stands for "never".
    DateTime() = default;
    explicit DateTime(std::int64_t newTicks, Kind newKind = Kind::Unspecified);

    /// The game's clock, which never goes back (see GameClock): what every timer reads as now.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch();
    static DateTime FromDate(int year, int month, int day, Kind kind = Kind::Unspecified);
    /// Reads "2030-05-17T09:30:00Z" as UTC; the time of day may be left out.
    static std::optional<DateTime> FromIso(std::string_view text);

    /// The binary form has the ticks in its low 62 bits, bit 62 set for UTC and bit 63 for a local time.
    static DateTime FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;

    std::int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan{ticks} + span).ticks, kind); }
    DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan{ticks} - span).ticks, kind); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

/// Where the game's clock takes its time from: the system's wall clock and zone, and its boot clock, which counts a
/// machine asleep too, until a test or a script takes over.
namespace WallClock {

/// The wall clock, in UTC, which may be set back or forward at any time.
DateTime UtcNow();
/// The boot clock: the time since the machine started, which never goes back on one boot.
TimeSpan SinceBoot();
/// Tells one boot from another; empty where the system does not say.
std::string BootId();

/// From now on both clocks move only with the frames and with the calls below, and the game's clock starts anew. The
/// zone is this offset, or with none the system's.
void Simulate(DateTime utcNow, std::optional<TimeSpan> zoneOffset = TimeSpan{});
/// Lets a span of time pass on both simulated clocks; a negative span sets the wall clock back, and passes no time.
void Advance(TimeSpan span);
/// Moves the simulated wall clock alone, back or forward, while no time passes.
void Move(TimeSpan span);
/// Starts another simulated boot: the boot clock begins again at this.
void Reboot(TimeSpan sinceBoot = {});
/// Goes on with a simulated boot that a run before left.
void ResumeBoot(std::int64_t boot, TimeSpan sinceBoot);
/// Which simulated boot this is.
std::int64_t SimulatedBoot();

} // namespace WallClock

} // namespace Engine
