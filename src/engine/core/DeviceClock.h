#pragma once

#include "engine/core/DateTime.h"

namespace Engine {

/// What time and what day it is where the player is: the device's wall clock in its local zone, which the player may
/// set back or forward at any time. The game clock (GameClock) says how long things take; this one says when they
/// fall on the device's calendar. A deadline at a local time is read from this clock as a length when it is set, and
/// then counted on the game clock, so that moving the device's clock later neither brings it nearer nor puts it off.
namespace DeviceClock {

/// The device's time now, in its local zone.
DateTime LocalNow();
/// The moment of the game clock, in local time, at which the device's next local midnight comes as it reads now.
DateTime NextMidnight();
/// The same for the first midnight after a moment of the game clock: the device's midnight that follows the time of
/// day that the device showed, or will show, then, by the two clocks as they stand now; over a change of daylight
/// saving too.
DateTime MidnightAfter(DateTime gameTime);
/// A moment of the game clock as the device's clock shows it, in its local zone: the time of day of the device at
/// which that moment came or comes, by the two clocks as they stand now.
DateTime Shows(DateTime gameTime);
/// The same in UTC, as the system's schedulers take it.
DateTime ShowsUtc(DateTime gameTime);

} // namespace DeviceClock

} // namespace Engine
