/*
 * Runs posted jobs one after another on a single detached thread, which starts with the first use
 * of the queue. Post appends a job and raises a count that Serve lowers once the job has ended,
 * and Drain waits for that count to reach zero. One mutex guards both the jobs and the count.
 */
#include "engine/core/Worker.h"

#include "engine/core/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine::Worker {
namespace {

thread_local bool isWorkerThread = false;

class Queue {
public:
    Queue() {
        // The members are already built when this body runs, so the thread finds the mutex and the
        // deque ready.
        std::thread([this] { Serve(); }).detach();
    }

    void Post(std::function<void()> job) {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        ++unfinished;
        // Wakes all, since the worker and the callers of Drain wait on the same condition; waking
        // just one could miss the worker.
        changed.notify_all();
    }

    bool Drain(std::optional<std::chrono::milliseconds> limit) {
        std::unique_lock lock(mutex);
        const auto isDone = [this] { return unfinished == 0; };
        if (!limit) {
            changed.wait(lock, isDone);
            return true;
        }
        return changed.wait_for(lock, *limit, isDone);
    }

private:
    [[noreturn]] void Serve() {
        isWorkerThread = true;
        while (true) {
            // Take has released the lock by the time the job runs, so a job can post others
            // without a deadlock.
            Guard("a background job", Take());
            const std::scoped_lock lock(mutex);
            --unfinished;
            changed.notify_all();
        }
    }

    std::function<void()> Take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !jobs.empty(); });
        auto job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    // Counts the running job as well as the queued ones; an empty deque alone would not mean that
    // the work is done.
    int unfinished = 0;
};

/// Never destroyed: its thread waits on it until the process ends.
Queue& TheQueue() {
    static Queue& queue = *new Queue;
    return queue;
}

// Set during static initialization, so the main thread is the one that performs it.
const std::thread::id mainThread = std::this_thread::get_id();

bool DrainQueue(std::optional<std::chrono::milliseconds> limit) {
    // The waiting job would itself be counted as unfinished, so the wait could not end.
    if (isWorkerThread) {
        throw InvalidOperation("A background job cannot wait for the queue that it is in.");
    }
    return TheQueue().Drain(limit);
}

} // namespace

void Post(std::function<void()> job) {
    TheQueue().Post(std::move(job));
}

void Drain() {
    DrainQueue(std::nullopt);
}

bool Drain(std::chrono::milliseconds limit) {
    return DrainQueue(limit);
}

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

} // namespace Engine::Worker
