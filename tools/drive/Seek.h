#pragma once

#include <string_view>

class Driver;

/// Drags the hangar a third of the screen at a time, as a player looking for something would: up to its top, then down
/// to its bottom, until a touch would reach the target. Throws DriveFailure if no place of the camera brings it there.
void SeekInHangar(Driver& driver, std::string_view target);
