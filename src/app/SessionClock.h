#pragma once

#include "engine/core/Task.h"

class GameSession;

/// Counts the seconds of play into the statistics, and saves after every five minutes without a pause. Never ends.
Engine::Routine ClockSessionTime(GameSession& session);
