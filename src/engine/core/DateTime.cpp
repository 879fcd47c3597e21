/*
 * Does calendar arithmetic on ticks counted from 1 January of year 1, packs dates into 64 bits and
 * reads the system's clocks. DateTime::UtcNow asks GameClock, while WallClock reads the system or,
 * once Simulate has run, the simulated values, which ZoneOffsetAt heeds too. Simulate has to come
 * before Advance, Move, Reboot and ResumeBoot, since it overwrites what they set.
 */
#include "engine/core/DateTime.h"

#include "engine/core/GameClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace Engine {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
using Limits = std::numeric_limits<std::int64_t>;

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerSecond * 86400;
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TicksPerDay;
// The last tick of 31 December 9999. It lies below bit 62, which leaves the two highest bits free
// to store the kind.
constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
constexpr std::int64_t LocalBit = Limits::min();
constexpr std::int64_t TicksMask = UtcBit - 1;

// Atomic, since background jobs stamp files too.
std::atomic<bool> isSimulated = false;
std::atomic<std::int64_t> simulatedTicks = 0;
std::atomic<std::int64_t> simulatedOffset = 0;
std::atomic<bool> hasSimulatedZone = false;
std::atomic<std::int64_t> simulatedSinceBoot = 0;
std::atomic<std::int64_t> simulatedBoot = 1;

// The offset depends on the moment, since a zone can switch to summer time. A simulation without a
// zone of its own uses the machine's, and a failed lookup counts as no offset.
TimeSpan ZoneOffsetAt(std::int64_t utcTicks) {
    if (isSimulated && hasSimulatedZone) {
        return {simulatedOffset};
    }
    const std::time_t seconds = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0};
}

// Day 0 is 1 January of year 1, so 719,162 whole days give 1 January 1970. DateTime's constructor
// keeps ticks from being negative, so the division rounds down to the day.
std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TicksPerDay - DaysBeforeUnixEpoch));
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double exact = std::round(seconds * TicksPerSecond);
    if (std::isnan(exact)) {
        return {};
    }
    // As a double the maximum rounds up to 2^63, so >= catches every value that would not fit the
    // cast below.
    if (std::abs(exact) >= static_cast<double>(Limits::max())) {
        return {exact > 0 ? Limits::max() : Limits::min()};
    }
    return {static_cast<std::int64_t>(exact)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // Only two numbers of the same sign can overflow when added, so the sign of the first tells at
    // which end to stop.
    return {__builtin_add_overflow(ticks, other.ticks, &sum) ? (ticks < 0 ? Limits::min() : Limits::max()) : sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    // Here only opposite signs can overflow, and the first one again gives the direction.
    return {__builtin_sub_overflow(ticks, other.ticks, &rest) ? (ticks < 0 ? Limits::min() : Limits::max()) : rest};
}

// Clamping makes arithmetic that leaves the calendar stop at its first or last tick.
DateTime::DateTime(std::int64_t newTicks, Kind newKind)
    : ticks(std::clamp<std::int64_t>(newTicks, 0, MaxTicks)), kind(newKind) {}

DateTime DateTime::UtcNow() {
    return GameClock::Now();
}

DateTime DateTime::Max() {
    return DateTime(MaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(UnixEpochTicks, Kind::Utc);
}

DateTime DateTime::FromDate(int year, int month, int day, Kind kind) {
    // A day past the month's end runs on into the next month: 30 February 2023 becomes 2 March.
    // FromIso refuses such dates beforehand.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return DateTime(0, kind).AddDays(static_cast<double>(date.time_since_epoch().count() + DaysBeforeUnixEpoch));
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The copy gives sscanf the terminating zero that a string_view may lack. Parts of the time
    // that are absent stay 0, so "2024-03-05T07:30" adds 27,000 seconds to midnight, and a date
    // alone is enough.
    const int count =
        std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    if (count < 3 || !(std::chrono::year(year) / month / day).ok()) {
        return std::nullopt;
    }
    return FromDate(year, month, day, Kind::Utc).AddSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const std::int64_t stored = binary & TicksMask;
    // The stored ticks of a local time are UTC: noon at an offset of +2 hours is kept as 10:00,
    // and reads as 11:00 where the offset is +1.
    if (binary & LocalBit) {
        return DateTime(stored, Kind::Utc).ToLocal();
    }
    return DateTime(stored, binary & UtcBit ? Kind::Utc : Kind::Unspecified);
}

std::int64_t DateTime::ToBinary() const {
    // A local time is stored as the moment that it names, so that it survives a change of zone.
    if (kind == Kind::Local) {
        return ToUtc().ticks | LocalBit;
    }
    return kind == Kind::Utc ? ticks | UtcBit : ticks;
}

// An unspecified time counts as UTC here, but as local in ToUtc.
DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime(ticks + ZoneOffsetAt(ticks).ticks, Kind::Local);
}

DateTime DateTime::ToUtc() const {
    if (kind == Kind::Utc) {
        return *this;
    }
    // The offset is looked up by UTC, which is not known yet, so a first guess finds the moment at
    // which to look again. If +1 hour becomes +2 at 01:00 UTC, local 01:30 is first guessed as
    // 23:30 the day before, where the offset is +1, which gives the right 00:30.
    const std::int64_t estimate = ticks - ZoneOffsetAt(ticks).ticks;
    return DateTime(ticks - ZoneOffsetAt(estimate).ticks, Kind::Utc);
}

TimeSpan DateTime::TimeOfDay() const {
    return {ticks % TicksPerDay};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds(), kind == Kind::Utc ? "Z" : "");
}

DateTime WallClock::UtcNow() {
    if (isSimulated) {
        return DateTime(simulatedTicks, DateTime::Kind::Utc);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<TickDuration>(sinceEpoch).count()};
}

TimeSpan WallClock::SinceBoot() {
    if (isSimulated) {
        return {simulatedSinceBoot};
    }
    timespec since{};
    // Unlike the monotonic clock, this one also counts the time that the device is suspended.
    clock_gettime(CLOCK_BOOTTIME, &since);
    return {since.tv_sec * TimeSpan::TicksPerSecond + since.tv_nsec / 100};
}

std::string WallClock::BootId() {
    if (isSimulated) {
        return fmt::format("simulated boot {}", simulatedBoot.load());
    }
    // The kernel makes one anew at each start.
    static const std::string id = [] {
        std::ifstream file("/proc/sys/kernel/random/boot_id");
        std::string line;
        std::getline(file, line);
        return line;
    }();
    return id;
}

void WallClock::Simulate(DateTime utcNow, std::optional<TimeSpan> zoneOffset) {
    simulatedTicks = utcNow.Ticks();
    simulatedOffset = zoneOffset.value_or(TimeSpan{}).ticks;
    hasSimulatedZone = zoneOffset.has_value();
    simulatedSinceBoot = TimeSpan::FromHours(1).ticks;
    simulatedBoot = 1;
    // Set after the values, so that a thread that sees the first simulation begin does not read
    // them unset.
    isSimulated = true;
    GameClock::Reset();
}

void WallClock::Advance(TimeSpan span) {
    simulatedTicks = (DateTime(simulatedTicks) + span).Ticks();
    // A negative span turns the date back, but the time since boot never runs backwards.
    simulatedSinceBoot = (TimeSpan{simulatedSinceBoot} + std::max(span, TimeSpan{})).ticks;
}

// Shifts the date alone, as when someone sets the device's clock, so that it parts from the time
// since boot.
void WallClock::Move(TimeSpan span) {
    simulatedTicks = (DateTime(simulatedTicks) + span).Ticks();
}

// The new number changes BootId, while the date stays as it was.
void WallClock::Reboot(TimeSpan sinceBoot) {
    ++simulatedBoot;
    simulatedSinceBoot = sinceBoot.ticks;
}

// Takes up a given boot instead of counting a new one, so a number from SimulatedBoot restores the
// same BootId.
void WallClock::ResumeBoot(std::int64_t boot, TimeSpan sinceBoot) {
    simulatedBoot = boot;
    simulatedSinceBoot = sinceBoot.ticks;
}

std::int64_t WallClock::SimulatedBoot() {
    // 0 means no simulation, as Simulate starts its boots at 1.
    return isSimulated ? simulatedBoot.load() : 0;
}

} // namespace Engine
