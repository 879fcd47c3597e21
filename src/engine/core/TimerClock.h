#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace Engine {

/// What a save keeps of the wall clock, so that the timers in it can tell when the clock is behind a time that they
/// set.
struct ClockRecord {
    void Describe(Fields& fields);

    /// The latest time that the clock has shown, or that a timer could have been set at.
    DateTime latestSeen;
    /// Since when the clock has been behind that, by its own reckoning; "never" while it is not behind.
    DateTime behindSince;
};

/// How every timer reads the times that it saved. A clock set back, or a save from a device whose clock ran ahead,
/// leaves a time further ahead than the timer could set it now: such a time is read as the end of a whole length that
/// began when the clock was first seen behind, so that it waits no longer than that, and the saved time itself is left
/// as it is, so that once the clock has come back the timer stands as it was. A time within one length from now is read
/// as saved, and waits until the clock reaches it. Only a timer that restarts (a claim, a spin, a new boost) writes.
namespace TimerClock {

/// The record that the reads keep up to date, which the running game takes from its save; with none, the process keeps
/// one of its own, which a simulated clock starts anew.
void Keep(ClockRecord* record);
/// Stops keeping that record, if it is the one kept.
void Release(const ClockRecord* record);
/// Starts the process's own record anew, as a simulated clock does.
void ForgetOwnRecord();

/// A saved end of a timer that runs for at most this length from when it is set, in UTC.
DateTime ReadEnd(DateTime saved, TimeSpan length);
/// The same for an end in local time.
DateTime ReadLocalEnd(DateTime saved, TimeSpan length);
/// A saved start, which is no later than now when it was set.
inline DateTime ReadStart(DateTime saved) {
    return ReadEnd(saved, {});
}

} // namespace TimerClock

} // namespace Engine
