#pragma once

#include "foundation/HangarId.h"
#include "gamedata/ids/TutorialStepId.h"

#include <span>
#include <string_view>

class Driver;

enum class Counting { InAll, FromNow };

/// Plays as a sensible player would, until so many rockets have been launched and the tutorial has let go of the
/// screen. It reads the game's state to decide, and acts by touch alone. Throws DriveFailure when it gets nowhere.
void Autoplay(Driver& driver, int rockets, Counting counting);
/// Plays likewise until a main step of the tutorial has been running for so many seconds, or is over.
void AutoplayInto(Driver& driver, TutorialStepId step, float seconds);
/// Plays on in the same way until the target is on the screen.
void AutoplayUntilVisible(Driver& driver, std::string_view target);
/// Plays likewise, but goes to one hangar and stays there until it has launched so many more rockets.
void AutoplayIn(Driver& driver, HangarId hangar, int rockets);
/// The time in which a hangar must open, in seconds from the first start of the game.
struct OpeningWindow {
    HangarId hangar;
    double earliest;
    double latest;
};

/// Plays in the sittings of docs/pacing.md until so many hangars are open, which must take no more than so many days,
/// and each hangar of the windows must open within its own.
void Campaign(Driver& driver, int hangars, int days, std::span<const OpeningWindow> windows = {});
