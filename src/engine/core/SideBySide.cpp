/*
 * Hands out indices through one atomic counter, so that a thread that is done early takes the next
 * index. The first exception caught is kept under a lock and later ones are dropped, while the
 * remaining indices still run.
 */
#include "engine/core/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    };
    // The core count can be reported as 0 when unknown, hence the 1. With 3 indices and 8 cores
    // this is 3: two helpers and the caller.
    const std::size_t threads = std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency()));
    {
        // Leaving this block joins the helpers, so failure is read below only after its last
        // writer has ended.
        std::vector<std::jthread> helpers;
        for (std::size_t helper = 1; helper < threads; ++helper) {
            helpers.emplace_back(work);
        }
        work();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Engine
