#include "foundation/routines/MainThread.h"

#include "engine/core/Worker.h"
#include "engine/scene/Scenes.h"

#include <mutex>
#include <queue>

namespace {

Engine::Ref<MainThread> instance;
/// Other threads must not read a Ref, so they ask this.
std::atomic<int> dispatcherCount = 0;

std::mutex queueLock;
std::queue<std::function<void()>> queue;

/// Empty when nothing waits.
std::function<void()> Dequeue() {
    const std::scoped_lock lock(queueLock);
    if (queue.empty()) {
        return nullptr;
    }
    auto action = std::move(queue.front());
    queue.pop();
    return action;
}

} // namespace

void MainThread::Initialize() {
    instance = Engine::SceneObject::Create("MainThread", &Engine::Scenes::Persistent())->Add<MainThread>();
}

void MainThread::Destroy() {
    if (instance) {
        instance->Object().Destroy();
    }
}

bool MainThread::IsOnMainThread() {
    return Engine::Worker::IsMainThread();
}

void MainThread::Schedule(std::function<void()> action) {
    if (dispatcherCount == 0) {
        Engine::Log::Error("Main thread not initialized");
    }
    if (!action) {
        return;
    }
    if (IsOnMainThread()) {
        action();
        return;
    }
    const std::scoped_lock lock(queueLock);
    queue.push(std::move(action));
}

void MainThread::OnCreate() {
    ++dispatcherCount;
}

void MainThread::OnRemove() {
    --dispatcherCount;
}

void MainThread::Tick() {
    // An action that throws ends this frame's turn, and those behind it run in the next.
    while (const auto action = Dequeue()) {
        action();
    }
}
