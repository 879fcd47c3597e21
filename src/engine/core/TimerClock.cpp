#include "engine/core/TimerClock.h"

#include <algorithm>

namespace Engine {
namespace {

ClockRecord ownRecord;
ClockRecord* kept = nullptr;

ClockRecord& Record() {
    return kept ? *kept : ownRecord;
}

/// Notes the clock, and a time that the timer being read may have been set at.
void See(ClockRecord& record, DateTime now, DateTime setAt) {
    if (setAt > record.latestSeen) {
        // Set by a clock later than any that this record has seen, as a save from another device's clock: it has been
        // behind since now.
        record.latestSeen = setAt;
        record.behindSince = {};
    }
    if (now >= record.latestSeen) {
        record.latestSeen = now;
        record.behindSince = {};
    } else if (record.behindSince == DateTime() || record.behindSince > now) {
        record.behindSince = now;
    }
}

} // namespace

void ClockRecord::Describe(Fields& fields) {
    fields("latestSeen", latestSeen);
    fields("behindSince", behindSince);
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

DateTime TimerClock::ReadEnd(DateTime saved, TimeSpan length) {
    const DateTime now = DateTime::UtcNow();
    ClockRecord& record = Record();
    const DateTime latest = now + length;
    if (saved <= latest) {
        See(record, now, now);
        return saved;
    }
    // The timer was set after now, by the time that the clock shows.
    See(record, now, saved - length);
    return std::min(saved, record.behindSince + length);
}

DateTime TimerClock::ReadLocalEnd(DateTime saved, TimeSpan length) {
    const TimeSpan offset = DateTime::Now() - DateTime::UtcNow();
    return DateTime((ReadEnd(saved - offset, length) + offset).Ticks(), saved.GetKind());
}

} // namespace Engine
