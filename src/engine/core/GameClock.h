#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace Engine {

/// The one clock that every timer reads, through DateTime::UtcNow(): it never goes back. It moves with the time that
/// the running game sees pass, by the boot clock, which counts a machine asleep too. The wall clock moves it only
/// forward, and only past where it stands: a clock set back, left to run, or moved back and forward again gives
/// nothing and takes nothing. Nor does a step of the wall clock beyond what every timer can still count from (the last
/// century of the dates), or of more than a century, move it at all.
///
/// Between runs on one boot, the boot clock tells how long the game was closed, and what the wall clock did meanwhile
/// counts for nothing. Across a restart of the machine the game goes by the wall clock, and only forward past where
/// its own clock stood when it was saved.
namespace GameClock {

/// What a save keeps of the clock, so that the next run on the same boot goes on from it.
struct Record {
    void Describe(Fields& fields);

    /// The game clock when it was saved; "never" in a save that has none.
    DateTime time;
    /// The game clock when this boot began, by the boot clock, which time less sinceBoot must give.
    DateTime bootStart;
    /// The boot clock then, in seconds, and which boot that was.
    double sinceBoot = 0;
    std::string boot;
};

/// What a save before this clock kept of the wall clock: the latest time that the clock had shown, and since when it
/// had been behind that.
struct WallClockRecord {
    void Describe(Fields& fields);

    DateTime latestSeen;
    DateTime behindSince;
    DateTime latestShown;
};

/// The clock now, in UTC. Thread-safe, and it takes no lock unless the clock moves on by more than the boot clock, or
/// the wall clock is due to be looked at, a few times a second.
DateTime Now();
/// The clock as a save keeps it.
Record Reading();
/// Goes on from a save's record: on the same boot from its time by the boot clock, on another from its time or the wall
/// clock, whichever is later; never back from where the clock stands. A record whose figures disagree is damaged, and
/// counts as from another boot at the earlier time that it gives. A save that has none gives the time that its old
/// record tells the clock had shown, while it was behind. A save older still, or one whose clock was never behind, was
/// written no earlier than the times that it says had come (`begun`): it goes on from the latest that two of them
/// reach, so that one damaged time moves nothing. So does a save whose record lies further ahead of the latest of
/// those times than a save leaves it, or at the end of the dates, which is damaged too. The first save of a run that
/// finds the wall clock beyond what the game can count from, or a century beyond its time, goes on from that time.
void Adopt(const Record& record, const WallClockRecord& before = {}, std::vector<DateTime> begun = {});
/// Starts anew from the wall clock, as a simulated clock does.
void Reset();

/// A saved time that lies further ahead than its timer could set it (by a clock that ran ahead, a damaged save or a
/// balance that shortened the timer) is held to what the timer begun now would save, and stays so: it never comes back.
/// The time is kept in its kind, and a local one is held in local time.
DateTime& Hold(DateTime& saved, TimeSpan length);

} // namespace GameClock

} // namespace Engine
