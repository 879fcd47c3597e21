#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Calls the components' hooks when they are due. Internal to the engine.
/// Any hook may change the tree, so each pass first lists its components, and looks again at each one's state when its
/// turn comes.
class Lifecycle {
public:
    /// Brings a subtree in line with its active flags and its parent.
    static void RefreshActive(SceneObject& object);
    /// Calls OnActivate or OnDeactivate if the component's state asks for one.
    static void RefreshLive(Component& component);

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void DestroyDoomed();

    static void StartPending();
    static void Tick();
    static void LateTick();
    static void NotifyPause(bool paused);

    static void MarkHierarchyChanged() { ++hierarchyVersion; }
    static std::uint64_t HierarchyVersion() { return hierarchyVersion; }

    /// Runs a hook; an exception ends it and is logged.
    template <class... Args>
    static void Call(Component& component, const char* hookName, void (Component::*hook)(Args...), Args... args) {
        try {
            (component.*hook)(args...);
        } catch (const std::exception& error) {
            ReportFailure(component, hookName, error);
        }
    }

private:
    using Components = std::vector<Ref<Component>>;
    using Flag = bool Component::HookState::*;

    static void ReportFailure(Component& component, const char* hookName, const std::exception& error);
    static void SpreadActive(SceneObject& object, Components& affected);
    static void Enlist(Component& component);
    static void RunList(Components& list, const char* hookName, void (Component::*hook)(), Flag wants, Flag isListed);
    static void Remove(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    inline static std::uint64_t hierarchyVersion = 1;
};

} // namespace Engine
