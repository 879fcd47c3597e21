#pragma once

#include "engine/core/Task.h"

#include <deque>

/// Lets routines through one at a time, in the order in which they asked.
class AsyncLock {
public:
    /// The lock is held for as long as this lives, so a routine that throws or is stopped gives it back too.
    using Turn = std::shared_ptr<const void>;

    /// Does not wait at all when the lock is free. The lock must outlive the wait.
    Engine::Task<Turn> Acquire() {
        const Turn turn = std::make_shared<char>();
        queue.push_back(turn);
        co_await Engine::Until([this, &turn] {
            std::erase_if(queue, [](const auto& waiter) { return waiter.expired(); });
            return queue.front().lock() == turn;
        });
        co_return turn;
    }

private:
    std::deque<std::weak_ptr<const void>> queue;
};
