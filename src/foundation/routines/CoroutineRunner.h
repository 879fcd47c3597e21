#pragma once

#include "foundation/routines/ComponentExtensions.h"

/// A host for the routines and delayed calls of plain objects.
class CoroutineRunner final : public Engine::Component {
public:
    /// The runner that outlives every scene, made on first use. A callback given to it must not outlive what it
    /// captures: see Engine::WhileAlive.
    static CoroutineRunner& Instance();

    void DelayCall(Engine::Wait wait, std::function<void()> action) {
        ComponentExtensions::DelayCall(*this, std::move(wait), std::move(action));
    }

    void DelayCallByFrames(int frameCount, std::function<void()> action) {
        ComponentExtensions::DelayCallByFrames(*this, frameCount, std::move(action));
    }
};
