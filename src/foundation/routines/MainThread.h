#pragma once

#include "engine/scene/Component.h"

#include <future>

/// Brings work from other threads to the main thread. What is scheduled on the main thread runs at once; the rest
/// runs in order at the next frame.
class MainThread final : public Engine::Component {
public:
    /// Makes the dispatcher, which outlives every scene. Work that was scheduled earlier waits for it.
    static void Initialize();
    static void Destroy();

    static bool IsOnMainThread();
    static void Schedule(std::function<void()> action);

    /// The future gets the function's result or its exception.
    template <std::invocable Function>
    static auto ScheduleTask(Function function) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Function>()>>(std::move(function));
        auto result = task->get_future();
        Schedule([task] { (*task)(); });
        return result;
    }

private:
    void OnCreate() override;
    void OnRemove() override;
    void Tick() override;
};
