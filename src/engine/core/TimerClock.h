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
    /// The latest time that the clock itself has shown, which no timer's time moves.
    DateTime latestShown;
};

/// How every timer reads the times that it saved, so that a clock set back and forward again gives nothing and takes
/// nothing. There are two kinds of timer: a wait, at whose end something comes again (a gift, a rest, a spin, a free
/// swap), and a run, at whose end something that is on stops (a boost, a sale). While the clock is behind the latest
/// time seen, a wait waits until the clock reaches its saved end, but no longer than its whole length from when the
/// clock went back; a run has exactly what it had left when the clock went back, and one that was over stays over. Once
/// the clock has come back, each reads as saved. A time further ahead than its timer could have set it, as a save from
/// a device whose clock ran ahead leaves, puts the clock behind from now. Nothing read is written back: only a timer
/// that restarts (a claim, a spin, a new boost) writes.
namespace TimerClock {

/// The record that the reads keep up to date, which the running game takes from its save; with none, the process keeps
/// one of its own, which a simulated clock starts anew.
void Keep(ClockRecord* record);
/// Stops keeping that record, if it is the one kept.
void Release(const ClockRecord* record);
/// Starts the process's own record anew, as a simulated clock does.
void ForgetOwnRecord();

/// The time that a run or a rest of a fixed length starts at when it starts now: the clock's time, or while the clock
/// is behind, the latest time seen plus the time since the clock went behind. Either reading then gives it its whole
/// length from now while the clock stays behind, and once the clock has come forward again it stands as begun then.
DateTime Now();

/// The saved end of a wait that lasts at most this length from when it is set, in UTC.
DateTime ReadWaitEnd(DateTime saved, TimeSpan length);
/// The same for an end in local time.
DateTime ReadLocalWaitEnd(DateTime saved, TimeSpan length);
/// The saved start of a wait, which is no later than now when it is set.
inline DateTime ReadWaitStart(DateTime saved) {
    return ReadWaitEnd(saved, {});
}
/// What a wait that restarts now saves so that it reads as ending then: while the clock is behind, an end that is set
/// since the clock went back is saved against the unwound time (see Now()), so that once the clock has come forward
/// again it stands as set then.
DateTime SaveWaitEnd(DateTime end, TimeSpan length);
/// The same for an end in local time.
DateTime SaveLocalWaitEnd(DateTime end, TimeSpan length);

/// The saved end of a run that lasts this length from when it is set, in UTC.
DateTime ReadRunEnd(DateTime saved, TimeSpan length);
/// The saved start of a run of this length.
inline DateTime ReadRunStart(DateTime saved, TimeSpan length) {
    return ReadRunEnd(saved + length, length) - length;
}

} // namespace TimerClock

} // namespace Engine
