#pragma once

#include <string_view>

#include "gamedata/ids/TutorialStepId.h"

class Driver;

/// Plays as a sensible player would, until so many rockets have been launched in all and the tutorial has let go of the
/// screen. It reads the game's state to decide, and acts by touch alone. Throws DriveFailure when it gets nowhere.
void Autoplay(Driver& driver, int rockets);
/// Plays likewise until a main step of the tutorial has been running for so many seconds, or is over.
void AutoplayInto(Driver& driver, TutorialStepId step, float seconds);

/// Plays on in the same way until the target is on the screen.
void AutoplayUntilVisible(Driver& driver, std::string_view target);
