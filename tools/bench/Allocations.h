#pragma once

#include <cstddef>

/// How many blocks this thread has taken from the heap since it started.
std::size_t Allocations();
