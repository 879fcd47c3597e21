#include "engine/core/GameClock.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>

namespace Engine {
namespace {

/// Where the clock stands, and the readings that it moved on from.
struct State {
    bool isStarted = false;
    /// Whether a save's record has set it since it started.
    bool isAdopted = false;
    DateTime time;
    TimeSpan sinceBoot;
    /// Which boot the boot clock was read on: a simulated one's number, or none for the machine's own, which a running
    /// game never leaves.
    std::int64_t boot = 0;
    /// How far the wall clock stands ahead of the game clock by what moves nothing: what it had gone while the game was
    /// closed on this boot, or beyond what the game can count from. It shrinks as the wall clock goes back.
    TimeSpan wallLead;
};

/// The wall clock is followed no further than this, a century before the last moment that a date can hold, so that
/// every timer can still add its length to the game clock, and the game can run on from there.
DateTime Limit() {
    return DateTime::FromDate(9900, 1, 1, DateTime::Kind::Utc);
}

/// A wall clock that has gone further than this ahead of the game clock tells of no time that passed: no game lies
/// unplayed for a century.
constexpr double FarAheadDays = 36525;

/// Whether a step of the wall clock from one time to another tells of no time that passed, as one beyond what the game
/// can count from, or far beyond where it stood, cannot: such a step moves nothing.
bool IsNoTimeThatPassed(DateTime from, DateTime to) {
    return to > from && (to > Limit() || to - from > TimeSpan::FromDays(FarAheadDays));
}

/// Whether a saved time lies so near the last moment that a date can hold that a timer's length, a few weeks at the
/// most, may not fit after it: only a clock that stopped there leaves it.
bool IsAtTheEnd(DateTime time) {
    return time > DateTime::Max() - TimeSpan::FromDays(365);
}

/// How far ahead of the latest time that its save says had come a clock record can lie. Each save in a hangar sets
/// that hangar's last game to the clock, the game saves every five minutes, and the save at a pause comes at most
/// another five minutes after the last one; the hour leaves room for play on the map and for a welcome back waiting
/// behind a message, which set none. A record further ahead is one that no save of the game leaves.
constexpr double MostAheadOfItsSaveSeconds = 3600;

/// Two clocks read one after the other differ by a little: a wall clock that much ahead moves nothing, so that a
/// reading need not write.
constexpr TimeSpan Slack{TimeSpan::TicksPerSecond / 1000};

/// On the machine's own clocks a reading takes the boot clock alone, and the wall clock is looked at once this much
/// has passed by it since the last look: a clock set in play is followed within a tenth of a second. The simulated
/// clocks cost nothing to read, and a script moves the wall clock between two frames, so they are looked at each time.
constexpr std::int64_t WallLookTicks = TimeSpan::TicksPerSecond / 10;

// Writes are guarded by the mutex and published to readers, which take no lock (a sequence lock: a reader tries again
// when the sequence was odd, or changed while it read).
std::mutex mutex;
State state;
std::atomic<std::uint64_t> sequence = 0;
std::atomic<std::int64_t> publishedTime = 0;
std::atomic<std::int64_t> publishedSinceBoot = 0;
/// The boot, or -1 before the clock has started.
std::atomic<std::int64_t> publishedBoot = -1;
std::atomic<std::int64_t> publishedWallLead = 0;

/// Call it with the mutex held.
void Publish() {
    const std::uint64_t written = sequence.load(std::memory_order_relaxed);
    sequence.store(written + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    publishedTime.store(state.time.Ticks(), std::memory_order_relaxed);
    publishedSinceBoot.store(state.sinceBoot.ticks, std::memory_order_relaxed);
    publishedBoot.store(state.isStarted ? state.boot : -1, std::memory_order_relaxed);
    publishedWallLead.store(state.wallLead.ticks, std::memory_order_relaxed);
    sequence.store(written + 2, std::memory_order_release);
}

DateTime InUtc(DateTime time) {
    return DateTime(time.Ticks(), DateTime::Kind::Utc);
}

/// The latest of these that is set, and the latest that two of them reach, in UTC.
struct Latest {
    std::optional<DateTime> once;
    std::optional<DateTime> twice;
};

Latest LatestOf(std::vector<DateTime> times) {
    std::erase_if(times, [](DateTime time) { return time.Ticks() == 0; });
    for (DateTime& time : times) {
        time = time.GetKind() == DateTime::Kind::Local ? time.ToUtc() : InUtc(time);
    }
    if (times.empty()) {
        return {};
    }
    std::ranges::sort(times, std::greater());
    return {times[0], times.size() < 2 ? std::nullopt : std::optional(times[1])};
}

/// Moves the clock on to now. Call it with the mutex held.
void MoveOn(State& clock) {
    const TimeSpan sinceBoot = WallClock::SinceBoot();
    const std::int64_t boot = WallClock::SimulatedBoot();
    const DateTime wall = WallClock::UtcNow();
    if (!clock.isStarted) {
        // A wall clock beyond what the game can count from leaves it nothing better to start from than that limit.
        const DateTime start = std::min(wall, Limit());
        clock = {
            .isStarted = true, .time = InUtc(start), .sinceBoot = sinceBoot, .boot = boot, .wallLead = wall - start};
        return;
    }
    DateTime time = clock.time;
    if (boot == clock.boot && sinceBoot >= clock.sinceBoot) {
        time = time + (sinceBoot - clock.sinceBoot);
    }
    clock.wallLead = std::clamp(wall - time, TimeSpan{}, clock.wallLead);
    if (IsNoTimeThatPassed(time, wall - clock.wallLead)) {
        clock.wallLead = wall - time;
    }
    clock.time = InUtc(std::max(time, wall - clock.wallLead));
    clock.sinceBoot = sinceBoot;
    clock.boot = boot;
}

/// Where the clock stands now, read without a lock, unless it has to move on by more than the boot clock: it has not
/// started, the boot changed, the wall clock moved or is due to be looked at.
std::optional<DateTime> ReadWithoutLock() {
    const std::uint64_t before = sequence.load(std::memory_order_acquire);
    const std::int64_t time = publishedTime.load(std::memory_order_relaxed);
    const std::int64_t savedSinceBoot = publishedSinceBoot.load(std::memory_order_relaxed);
    const std::int64_t savedBoot = publishedBoot.load(std::memory_order_relaxed);
    const std::int64_t wallLead = publishedWallLead.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    if ((before & 1) != 0 || sequence.load(std::memory_order_relaxed) != before) {
        return std::nullopt;
    }
    const std::int64_t sinceBoot = WallClock::SinceBoot().ticks;
    if (WallClock::SimulatedBoot() != savedBoot || sinceBoot < savedSinceBoot) {
        return std::nullopt;
    }
    // In ticks, none of which overflows: each time lies within the years that a date holds.
    const std::int64_t passed = sinceBoot - savedSinceBoot;
    const std::int64_t byBoot = time + passed;
    if (savedBoot == 0) {
        return passed < WallLookTicks ? std::optional(DateTime(byBoot, DateTime::Kind::Utc)) : std::nullopt;
    }
    // A lead that grew moves the clock forward, and one that shrank is kept smaller.
    const std::int64_t change = WallClock::UtcNow().Ticks() - byBoot - wallLead;
    if (change > Slack.ticks || (change < -Slack.ticks && wallLead > 0)) {
        return std::nullopt;
    }
    return DateTime(byBoot, DateTime::Kind::Utc);
}

} // namespace

void GameClock::Record::Describe(Fields& fields) {
    fields("time", time);
    fields("bootStart", bootStart);
    fields("sinceBoot", sinceBoot);
    if (!fields.IsReading()) {
        fields("boot", boot);
        return;
    }
    // An id of another type is read as none, as from a system that names no boot.
    Data id;
    fields("boot", id);
    if (id.IsText()) {
        boot = id.AsText();
    } else if (!id.IsNull()) {
        Log::Warning("The stored clock record's boot was {}, which is no boot's id, so it names none", id.ToJson());
        boot.clear();
    }
}

void GameClock::WallClockRecord::Describe(Fields& fields) {
    fields("latestSeen", latestSeen);
    fields("behindSince", behindSince);
    fields("latestShown", latestShown);
}

DateTime GameClock::Now() {
    if (const std::optional<DateTime> time = ReadWithoutLock()) {
        return *time;
    }
    const std::scoped_lock lock(mutex);
    MoveOn(state);
    Publish();
    return state.time;
}

GameClock::Record GameClock::Reading() {
    const std::scoped_lock lock(mutex);
    MoveOn(state);
    Publish();
    return {.time = state.time,
            .bootStart = state.time - state.sinceBoot,
            .sinceBoot = state.sinceBoot.TotalSeconds(),
            .boot = WallClock::BootId()};
}

void GameClock::Adopt(const Record& record, const WallClockRecord& before, std::vector<DateTime> begun) {
    const std::scoped_lock lock(mutex);
    MoveOn(state);
    const DateTime wall = WallClock::UtcNow();
    const TimeSpan sinceBoot = WallClock::SinceBoot();
    const bool isFirst = !std::exchange(state.isAdopted, true);
    const Latest come = LatestOf(begun);

    std::optional<DateTime> saved;
    bool isSameBoot = false;
    bool isRecordSound = record.time != DateTime();
    const TimeSpan savedSinceBoot = TimeSpan::FromSeconds(record.sinceBoot);
    const DateTime byBoot = record.bootStart + savedSinceBoot;
    // A record at the end of the dates, or further ahead of its save's own times than a save leaves it, is damaged.
    if (const DateTime stamped = std::min(record.time, byBoot);
        isRecordSound && (IsAtTheEnd(stamped) ||
                          (come.once && stamped > *come.once + TimeSpan::FromSeconds(MostAheadOfItsSaveSeconds)))) {
        Log::Warning("The save's clock record stood at {}, {}, so the game goes on from its times", stamped.ToString(),
                     IsAtTheEnd(stamped) ? "at the end of the dates"
                                         : fmt::format("beyond the latest time that the save had seen come ({})",
                                                       come.once->ToString()));
        isRecordSound = false;
    }
    if (isRecordSound) {
        // Written together, the two agree to within the rounding of the seconds.
        const bool agrees = std::isfinite(record.sinceBoot) && record.sinceBoot >= 0 &&
                            std::abs((byBoot - record.time).TotalSeconds()) < 0.001;
        isSameBoot =
            agrees && !record.boot.empty() && record.boot == WallClock::BootId() && savedSinceBoot <= sinceBoot;
        saved = isSameBoot ? record.time + (sinceBoot - savedSinceBoot) : std::min(record.time, byBoot);
    } else if (before.behindSince != DateTime() && before.behindSince <= wall && before.latestShown > wall) {
        // A save from before this clock, with the wall clock behind the latest time that it had shown: the game had
        // run on from that time since the clock went back.
        saved = before.latestShown + (wall - before.behindSince);
    } else {
        begun.push_back(before.latestSeen);
        saved = LatestOf(std::move(begun)).twice;
    }
    if (!saved || IsAtTheEnd(*saved)) {
        Publish();
        return;
    }
    if (isFirst && (isSameBoot || IsNoTimeThatPassed(*saved, wall))) {
        // What the wall clock did while the game was closed on this boot counts for nothing, and nor does a step beyond
        // what the game can count from or far beyond every time in the save.
        state.time = InUtc(*saved);
        state.wallLead = std::max(wall - state.time, TimeSpan{});
    } else {
        state.time = InUtc(std::max(state.time, *saved));
    }
    Publish();
}

void GameClock::Reset() {
    const std::scoped_lock lock(mutex);
    state = {};
    Publish();
}

DateTime& GameClock::Hold(DateTime& saved, TimeSpan length) {
    // A local end, as the next local midnight, is at most its length ahead on the calendar, whatever a change of
    // daylight saving does to the hours between.
    const bool isLocal = saved.GetKind() == DateTime::Kind::Local;
    const DateTime latest = (isLocal ? Now().ToLocal() : Now()) + length;
    if (saved > latest) {
        saved = DateTime(latest.Ticks(), saved.GetKind());
    }
    return saved;
}

} // namespace Engine
