#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Runs the job for each index below the count, on as many threads as there are cores, the caller's among them, and
/// returns once all have run. The jobs must not touch a Tracked. What one throws is thrown here once all have ended.
void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace Engine
