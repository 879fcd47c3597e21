#include "foundation/routines/ComponentExtensions.h"

#include "foundation/routines/Yielder.h"

namespace {

Engine::Routine CallAfter(Engine::Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

void ComponentExtensions::DelayCall(Engine::Component& host, Engine::Wait wait, std::function<void()> action) {
    host.StartRoutine(CallAfter(std::move(wait), std::move(action)));
}

void ComponentExtensions::DelayCall(Engine::Component& host, float seconds, std::function<void()> action) {
    DelayCall(host, Engine::Seconds(seconds), std::move(action));
}

void ComponentExtensions::DelayCallByFrames(Engine::Component& host, int frameCount, std::function<void()> action) {
    DelayCall(host, WaitFrames(frameCount - 1), std::move(action));
}
