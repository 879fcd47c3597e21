#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

/// One started routine with everything that it has nested.
struct Fiber;

struct PromiseBase {
    struct Finish {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return promise.Next(); }
        void await_resume() const noexcept {}

        PromiseBase& promise;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    /// What runs when this coroutine is entered from its caller, and when it has ended.
    std::coroutine_handle<> Enter(std::coroutine_handle<> self, std::coroutine_handle<> newCaller) noexcept;
    std::coroutine_handle<> Next() const noexcept;
    void Rethrow() const;

    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

template <class T>
struct Result : PromiseBase {
    void return_value(T newValue) { value.emplace(std::move(newValue)); }

    T Take() {
        Rethrow();
        return std::move(*value);
    }

    std::optional<T> value;
};

template <>
struct Result<void> : PromiseBase {
    void return_void() const {}
    void Take() const { Rethrow(); }
};

} // namespace Detail

/// A coroutine that is stepped by the frame loop. It does nothing until it is started (Component::StartRoutine,
/// Spawn) or awaited by another, which then gets its result or its exception.
/// Take parameters by value, and never write one as a capturing lambda: it outlives the call that makes it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}

    Task& operator=(Task&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }

    ~Task() {
        if (frame) {
            frame.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        return frame.promise().Enter(frame, caller);
    }
    T await_resume() { return frame.promise().Take(); }

private:
    friend struct Detail::Fiber;

    explicit Task(std::coroutine_handle<promise_type> newFrame) : frame(newFrame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = Task<>;

/// What a routine waits for. Made by the functions below; a value can be kept and awaited many times.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition = nullptr;
};

inline Wait NextFrame() {
    return {};
}

/// Until this frame's ticks and layout are done.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Scaled game time; at least one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Asks once a frame; does not wait at all when the condition holds already.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Refers to a started routine without owning it. Awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::Fiber> newFiber) : fiber(std::move(newFiber)) {}

    bool IsRunning() const;
    /// The routine is never resumed. Stopped from inside its own step, it goes on to its next co_await.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<Detail::Fiber> fiber;
};

/// Starts a routine that ends with its owner, whether or not any object is active. The first step runs in this call.
RoutineHandle Spawn(const Tracked& owner, Routine routine);

/// Tells the handle before the first step, so that the routine can already be stopped from inside that step.
void Spawn(const Tracked& owner, Routine routine, const std::function<void(RoutineHandle)>& keepHandle);

/// The same for a task whose result nobody needs.
template <class T>
RoutineHandle Spawn(const Tracked& owner, Task<T> task) {
    return Spawn(owner, [](Task<T> inner) -> Routine { co_await inner; }(std::move(task)));
}

/// The frame loop's side of routines.
namespace Scheduler {
void ResumeDue();
void ResumeAtEndOfFrame();
void StopAll();
} // namespace Scheduler

} // namespace Engine
