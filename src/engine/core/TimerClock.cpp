#include "engine/core/TimerClock.h"

#include <algorithm>

namespace Engine {
namespace {

ClockRecord ownRecord;
ClockRecord* kept = nullptr;

ClockRecord& Record() {
    return kept ? *kept : ownRecord;
}

bool Behind(const ClockRecord& record, DateTime now) {
    return now < record.latestSeen;
}

/// The time that the clock would show had it not gone back.
DateTime Unwound(const ClockRecord& record, DateTime now) {
    return Behind(record, now) ? record.latestSeen + (now - record.behindSince) : now;
}

/// Notes the clock, and the time that the timer being read was set at; true while the clock is behind.
bool See(ClockRecord& record, DateTime now, DateTime setAt) {
    record.latestShown = std::max(record.latestShown, now);
    if (!Behind(record, now)) {
        record.latestSeen = now;
        record.behindSince = {};
    } else if (record.behindSince == DateTime() || record.behindSince > now) {
        record.behindSince = now;
    }
    if (setAt > Unwound(record, now)) {
        // Set by a clock later than any that this record has seen, as a save from another device's clock: the clock
        // has been behind since now.
        record.latestSeen = setAt;
        record.behindSince = now;
    }
    return Behind(record, now);
}

/// Does to a time in local time what the reading does to one in UTC.
DateTime InLocalTime(DateTime time, TimeSpan length, DateTime (*read)(DateTime, TimeSpan)) {
    const TimeSpan offset = DateTime::Now() - DateTime::UtcNow();
    return DateTime((read(time - offset, length) + offset).Ticks(), time.GetKind());
}

/// The saved time moved back by as far as the clock went back.
DateTime Shifted(const ClockRecord& record, DateTime saved) {
    return record.behindSince + (saved - record.latestSeen);
}

} // namespace

void ClockRecord::Describe(Fields& fields) {
    fields("latestSeen", latestSeen);
    fields("behindSince", behindSince);
    fields("latestShown", latestShown);
}

void TimerClock::Keep(ClockRecord* record) {
    kept = record;
}

void TimerClock::Release(const ClockRecord* record) {
    if (kept == record) {
        kept = nullptr;
    }
}

void TimerClock::ForgetOwnRecord() {
    ownRecord = {};
}

DateTime TimerClock::Now() {
    const DateTime now = DateTime::UtcNow();
    ClockRecord& record = Record();
    See(record, now, now);
    return Unwound(record, now);
}

DateTime TimerClock::ReadWaitEnd(DateTime saved, TimeSpan length) {
    ClockRecord& record = Record();
    if (!See(record, DateTime::UtcNow(), saved - length)) {
        return saved;
    }
    // One set before the clock went back waits for the clock to reach it, but no more than a whole length; one set
    // since then, from the unwound time, is set later than the latest time seen and counts from when it was set.
    return std::max(std::min(saved, record.behindSince + length), Shifted(record, saved));
}

DateTime TimerClock::ReadLocalWaitEnd(DateTime saved, TimeSpan length) {
    return InLocalTime(saved, length, ReadWaitEnd);
}

DateTime TimerClock::SaveWaitEnd(DateTime end, TimeSpan length) {
    const DateTime now = DateTime::UtcNow();
    ClockRecord& record = Record();
    if (!See(record, now, now) || end - length < record.behindSince) {
        // Read as saved, as one set before the clock went back would be.
        return end;
    }
    return end + (record.latestSeen - record.behindSince);
}

DateTime TimerClock::SaveLocalWaitEnd(DateTime end, TimeSpan length) {
    return InLocalTime(end, length, SaveWaitEnd);
}

DateTime TimerClock::ReadRunEnd(DateTime saved, TimeSpan length) {
    const DateTime now = DateTime::UtcNow();
    ClockRecord& record = Record();
    if (!See(record, now, saved - length)) {
        return saved;
    }
    if (saved - length <= record.latestShown && now >= record.latestShown) {
        // Begun by this clock, which has not gone back since: only another timer's time lies ahead of it, and that
        // time costs this one nothing.
        return saved;
    }
    // What it had left when the clock went back; one that had run out by then stays over.
    return std::min(saved, std::max(Shifted(record, saved), record.behindSince));
}

} // namespace Engine
