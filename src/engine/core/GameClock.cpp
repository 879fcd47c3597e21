#include "engine/core/GameClock.h"

#include <algorithm>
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
    std::string boot;
    /// How far the wall clock was found ahead of the game clock when the game went on from a save on the same boot,
    /// which it had gone while the game was closed: so much of it moves nothing. It shrinks as the wall clock goes
    /// back.
    TimeSpan wallLead;
};

// Background jobs stamp files too.
std::mutex mutex;
State state;

/// The boot's id, read anew only when a simulated boot changes, as the clock is read many times a frame.
const std::string& Boot() {
    static std::string id;
    static std::int64_t readFor = -1;
    if (const std::int64_t boot = WallClock::SimulatedBoot(); boot != readFor || id.empty()) {
        id = WallClock::BootId();
        readFor = boot;
    }
    return id;
}

DateTime InUtc(DateTime time) {
    return DateTime(time.Ticks(), DateTime::Kind::Utc);
}

/// The latest time that two of these reach, in UTC, if two are set.
std::optional<DateTime> LatestTwiceReached(std::vector<DateTime> times) {
    std::erase_if(times, [](DateTime time) { return time.Ticks() == 0; });
    for (DateTime& time : times) {
        time = time.GetKind() == DateTime::Kind::Local ? time.ToUtc() : InUtc(time);
    }
    if (times.size() < 2) {
        return std::nullopt;
    }
    std::ranges::nth_element(times, times.begin() + 1, std::greater());
    return times[1];
}

/// Moves the clock on to now.
void MoveOn(State& clock) {
    const TimeSpan sinceBoot = WallClock::SinceBoot();
    const std::string& boot = Boot();
    const DateTime wall = WallClock::UtcNow();
    if (!clock.isStarted) {
        clock = {.isStarted = true, .time = InUtc(wall), .sinceBoot = sinceBoot, .boot = boot};
        return;
    }
    DateTime time = clock.time;
    if (boot == clock.boot && sinceBoot >= clock.sinceBoot) {
        time = time + (sinceBoot - clock.sinceBoot);
    }
    clock.wallLead = std::clamp(wall - time, TimeSpan{}, clock.wallLead);
    clock.time = InUtc(std::max(time, wall - clock.wallLead));
    clock.sinceBoot = sinceBoot;
    clock.boot = boot;
}

} // namespace

void GameClock::Record::Describe(Fields& fields) {
    fields("time", time);
    fields("bootStart", bootStart);
    fields("sinceBoot", sinceBoot);
    fields("boot", boot);
}

void GameClock::WallClockRecord::Describe(Fields& fields) {
    fields("latestSeen", latestSeen);
    fields("behindSince", behindSince);
    fields("latestShown", latestShown);
}

DateTime GameClock::Now() {
    const std::scoped_lock lock(mutex);
    MoveOn(state);
    return state.time;
}

GameClock::Record GameClock::Reading() {
    const std::scoped_lock lock(mutex);
    MoveOn(state);
    return {.time = state.time,
            .bootStart = state.time - state.sinceBoot,
            .sinceBoot = state.sinceBoot.TotalSeconds(),
            .boot = state.boot};
}

void GameClock::Adopt(const Record& record, const WallClockRecord& before, std::vector<DateTime> begun) {
    const std::scoped_lock lock(mutex);
    MoveOn(state);
    const DateTime wall = WallClock::UtcNow();
    const TimeSpan sinceBoot = WallClock::SinceBoot();
    const bool isFirst = !std::exchange(state.isAdopted, true);

    std::optional<DateTime> saved;
    bool isSameBoot = false;
    if (record.time != DateTime()) {
        const TimeSpan savedSinceBoot = TimeSpan::FromSeconds(record.sinceBoot);
        const DateTime byBoot = record.bootStart + savedSinceBoot;
        // Written together, the two agree to within the rounding of the seconds.
        const bool agrees = std::isfinite(record.sinceBoot) && record.sinceBoot >= 0 &&
                            std::abs((byBoot - record.time).TotalSeconds()) < 0.001;
        isSameBoot = agrees && !record.boot.empty() && record.boot == state.boot && savedSinceBoot <= sinceBoot;
        saved = isSameBoot ? record.time + (sinceBoot - savedSinceBoot) : std::min(record.time, byBoot);
    } else if (before.behindSince != DateTime() && before.behindSince <= wall && before.latestShown > wall) {
        // A save from before this clock, with the wall clock behind the latest time that it had shown: the game had
        // run on from that time since the clock went back.
        saved = before.latestShown + (wall - before.behindSince);
    } else {
        begun.push_back(before.latestSeen);
        saved = LatestTwiceReached(std::move(begun));
    }
    if (!saved) {
        return;
    }
    if (isSameBoot && isFirst) {
        // What the wall clock did while the game was closed counts for nothing.
        state.time = InUtc(*saved);
        state.wallLead = std::max(wall - state.time, TimeSpan{});
    } else {
        state.time = InUtc(std::max(state.time, *saved));
    }
}

void GameClock::Reset() {
    const std::scoped_lock lock(mutex);
    state = {};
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
