#pragma once

#include <string>

class Driver;

/// How a script goes on after a line.
enum class Ending { None, Quit, Crash };

/// Carries out one line of a script (see docs/testing.md). Throws when the line fails or is not understood.
Ending RunLine(Driver& driver, const std::string& line);
