/*
 * Steps coroutines from the frame loop. Spawn wraps a routine in a Fiber, runs its first step at
 * once and lists it if it has not ended; ResumeDue and ResumeAtEndOfFrame then walk the list and
 * resume the fibers whose wait is over. Awaiting a Task passes control straight to the nested
 * frame and, at its end, back to the caller, while awaiting a Wait records it in the current fiber
 * and returns to Resume. A fiber ends when its root finishes or throws, when it is stopped or when
 * its owner is gone.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <vector>

namespace Engine {

struct Detail::Fiber {
    Fiber(const Tracked& newOwner, Routine routine)
        : owner(newOwner), ownerType(typeid(newOwner)), root(std::move(routine)), waiter(root->frame) {}

    bool IsOver() const { return isStopped || !owner; }
    bool IsDue() const;
    void Resume();
    void Stop();

    Ref<const Tracked> owner;
    const std::type_info& ownerType;
    std::optional<Routine> root;

    /// The innermost coroutine, and what it waits for. The wait lives in its frame, or longer.
    std::coroutine_handle<> waiter;
    const Wait* wait = nullptr;
    int waitFrame = 0;
    double deadline = 0;

    bool isStepping = false;
    bool isStopped = false;
};

namespace {

using Detail::Fiber;

// The fiber whose step is running; the awaiters below find their fiber through it.
Fiber* current = nullptr;

/// Never destroyed: at exit the frames would refer to things that have gone.
std::vector<std::shared_ptr<Fiber>>& Fibers() {
    static auto& fibers = *new std::vector<std::shared_ptr<Fiber>>;
    return fibers;
}

void Fail(Fiber& fiber, const std::exception& error) {
    fiber.Stop();
    Log::Exception("a routine of " + TypeName(fiber.ownerType), error);
}

/// Routines that start during the pass have had their step already, and are left for the next one.
void ResumeAll(bool isEndOfFrame) {
    auto& fibers = Fibers();
    // Goes by index, since a resumed routine may spawn another and so move the vector's storage.
    for (std::size_t index = 0, count = fibers.size(); index < count; ++index) {
        Fiber& fiber = *fibers[index];
        try {
            // Asked before the wait is read: the wait may lie in a frame that Stop has destroyed.
            if (fiber.IsOver()) {
                fiber.Stop();
            } else if (fiber.wait->kind == Wait::Kind::EndOfFrame ? isEndOfFrame : !isEndOfFrame && fiber.IsDue()) {
                fiber.Resume();
            }
        } catch (const std::exception& error) {
            Fail(fiber, error);
        }
    }
    std::erase_if(fibers, [](const auto& fiber) { return !fiber->root; });
}

} // namespace

bool Fiber::IsDue() const {
    // A wait is not due in the frame that it began in, so even Seconds(0) lasts until the next
    // one.
    if (waitFrame == Time::FrameCount()) {
        return false;
    }
    switch (wait->kind) {
    case Wait::Kind::Seconds: return Time::Now() >= deadline;
    case Wait::Kind::RealSeconds: return Time::Real() >= deadline;
    case Wait::Kind::Condition: return wait->condition();
    default: return true;
    }
}

void Fiber::Resume() {
    if (IsOver()) {
        return;
    }
    // A routine can spawn another within its own step, so the outer fiber is put back afterwards.
    Fiber* const outer = std::exchange(current, this);
    isStepping = true;
    waiter.resume();
    isStepping = false;
    current = outer;

    if (root->frame.done() || IsOver()) {
        // Copied before Stop, which destroys the frame that holds the promise.
        const std::exception_ptr error = root->frame.promise().error;
        Stop();
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

void Fiber::Stop() {
    isStopped = true;
    // A frame cannot be destroyed while it runs. Stopped from inside its step, the fiber is only
    // marked, and Resume calls Stop again once the step has returned.
    if (!isStepping) {
        root.reset();
    }
}

std::coroutine_handle<> Detail::PromiseBase::Enter(std::coroutine_handle<> self,
                                                   std::coroutine_handle<> newCaller) noexcept {
    caller = newCaller;
    // A stopped routine does not enter the nested one; the no-op handle returns control to Resume.
    return current->IsOver() ? std::noop_coroutine() : self;
}

std::coroutine_handle<> Detail::PromiseBase::Next() const noexcept {
    return caller && !current->IsOver() ? caller : std::noop_coroutine();
}

void Detail::PromiseBase::Rethrow() const {
    if (error) {
        std::rethrow_exception(error);
    }
}

bool Wait::await_ready() const {
    // Once the fiber is over the condition is not asked, and the routine suspends so that Resume
    // can end it.
    return kind == Kind::Condition && !current->IsOver() && condition();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    current->waiter = waiter;
    current->wait = this;
    current->waitFrame = Time::FrameCount();
    current->deadline = (kind == Kind::RealSeconds ? Time::Real() : Time::Now()) + seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto running = fiber.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = fiber.lock()) {
        running->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    // The weak handle is captured by value, so waiting does not keep the other routine alive. An
    // empty handle counts as ended.
    return Until([other = *this] { return !other.IsRunning(); });
}

RoutineHandle Spawn(const Tracked& owner, Routine routine) {
    RoutineHandle handle;
    Spawn(owner, std::move(routine), [&handle](RoutineHandle started) { handle = std::move(started); });
    return handle;
}

void Spawn(const Tracked& owner, Routine routine, const std::function<void(RoutineHandle)>& keepHandle) {
    const auto fiber = std::make_shared<Fiber>(owner, std::move(routine));
    keepHandle(RoutineHandle(fiber));
    try {
        fiber->Resume();
    } catch (const std::exception& error) {
        Fail(*fiber, error);
    }
    if (fiber->root) {
        Fibers().push_back(fiber);
    }
}

void Scheduler::ResumeDue() {
    ResumeAll(false);
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeAll(true);
}

void Scheduler::StopAll() {
    // The list is emptied first, so a routine spawned while these frames are destroyed does not
    // join the one being walked.
    for (const auto& fiber : std::exchange(Fibers(), {})) {
        fiber->Stop();
    }
}

} // namespace Engine
