#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// A number that tells a mesh or a texture apart from every other of the run, as its address, which a later one may
/// take, does not.
inline std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Engine
