#include "foundation/routines/UniqueCoroutine.h"

void UniqueCoroutine::Start(Engine::Routine routine) {
    if (!host) {
        throw Engine::InvalidOperation("The host instance is not set.");
    }
    Stop();
    isRunning = true;

    // The first step may stop, restart or destroy this slot.
    const Engine::Ref self = this;
    const std::uint64_t startedIn = generation;
    host->StartRoutine(Run(self, std::move(routine), startedIn), instance);
    if (self && generation == startedIn) {
        isRunning = instance.IsRunning();
    }
}

void UniqueCoroutine::Stop() {
    ++generation;
    isRunning = false;
    std::exchange(instance, {}).Stop();
}

Engine::Routine UniqueCoroutine::Run(Engine::Ref<UniqueCoroutine> slot, Engine::Routine routine,
                                     std::uint64_t startedIn) {
    co_await routine;
    if (slot && slot->generation == startedIn) {
        slot->instance = {};
        slot->isRunning = false;
        slot->OnCoroutineFullyExecuted.Raise();
    }
}
