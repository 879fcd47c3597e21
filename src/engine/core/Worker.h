#pragma once

#include "engine/core/Task.h"

#include <atomic>
#include <chrono>

/// The one background thread. Jobs run in the order in which they were posted, and must not touch a Tracked.
namespace Engine::Worker {

/// An exception that escapes the job is logged.
void Post(std::function<void()> job);
/// Blocks until every job posted so far has run.
void Drain();
/// The same, for at most so long. Says whether they have run.
bool Drain(std::chrono::milliseconds limit);
bool IsMainThread();

namespace Detail {

/// What a job leaves for the routine that waits for it.
template <class T>
struct Outcome : Engine::Detail::Result<T> {
    std::atomic<bool> isReady = false;
};

template <class T>
Task<T> Await(std::shared_ptr<Outcome<T>> outcome) {
    co_await NextFrame();
    co_await Until([&] { return outcome->isReady.load(); });
    co_return outcome->Take();
}

} // namespace Detail

/// Posts the job at once. Awaiting the task gives its result or exception, on the main thread, in a later frame.
template <class Job, class T = std::invoke_result_t<Job&>>
Task<T> Run(Job job) {
    auto outcome = std::make_shared<Detail::Outcome<T>>();
    Post([outcome, job = std::move(job)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                job();
            } else {
                outcome->return_value(job());
            }
        } catch (...) {
            outcome->unhandled_exception();
        }
        outcome->isReady = true;
    });
    return Detail::Await(std::move(outcome));
}

} // namespace Engine::Worker
