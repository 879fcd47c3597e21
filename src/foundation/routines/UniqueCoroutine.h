#pragma once

#include "engine/scene/Component.h"

/// A slot for one routine on a host component: starting another replaces the one that runs, even from inside its own
/// step. The routine also ends with the slot.
///
/// The slot does not watch its host. When the host is deactivated the routine ends but IsRunning() stays true, so an
/// owner that restarts on activation calls Stop() on deactivation.
class UniqueCoroutine final : public Engine::Tracked {
public:
    /// A routine ran to its end without being stopped or replaced.
    Engine::Event<> OnCoroutineFullyExecuted;

    UniqueCoroutine() = default;
    explicit UniqueCoroutine(Engine::Component& newHost) : host(newHost) {}
    UniqueCoroutine(const UniqueCoroutine&) = delete;
    UniqueCoroutine& operator=(const UniqueCoroutine&) = delete;
    ~UniqueCoroutine() override { Stop(); }

    void Setup(Engine::Component& newHost) { host = newHost; }
    Engine::Ref<Engine::Component> Host() const { return host; }
    bool IsHostSet() const { return host != nullptr; }
    bool CanStart() const { return host && host->IsActiveInHierarchy(); }

    /// Runs the first step now. Throws InvalidOperation without a host.
    void Start(Engine::Routine routine);
    void Stop();
    bool IsRunning() const { return isRunning; }
    /// Another routine can wait for this.
    Engine::RoutineHandle CoroutineInstance() const { return instance; }

private:
    static Engine::Routine Run(Engine::Ref<UniqueCoroutine> slot, Engine::Routine routine, std::uint64_t startedIn);

    Engine::Ref<Engine::Component> host;
    Engine::RoutineHandle instance;
    /// Counts starts and stops, so that a routine can tell whether the slot is still its own.
    std::uint64_t generation = 0;
    bool isRunning = false;
};
