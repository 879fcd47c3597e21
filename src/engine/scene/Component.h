#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A behaviour on a scene object. The frame loop calls its hooks; in any of them it may deactivate or destroy
/// anything, itself included. An exception ends the hook that it escapes from, is logged, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet there in the constructor.
    SceneObject& Object() const { return *attachedTo; }
    /// Shows or hides the whole object.
    void SetActive(bool active) { Object().SetActive(active); }
    bool IsActiveSelf() const { return Object().IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return Object().IsActiveInHierarchy(); }

    /// A disabled component gets no ticks, but its routines go on.
    bool IsEnabled() const { return isComponentEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isComponentEnabled && IsActiveInHierarchy(); }
    /// The canvases ask this of every component of what they draw, each frame, where a cast would cost far more.
    bool IsWidget() const { return isWidget; }
    /// Removes this component alone, at the end of the frame. Object().Destroy() takes the object with it.
    void DestroyComponent();

    template <class T>
    Ref<T> Get() const {
        return Object().Get<T>();
    }

    template <class T>
    Ref<T> GetInParents() const {
        return Object().GetInParents<T>();
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return Object().GetInChildren<T>(search);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return Object().GetAllInChildren<T>(search);
    }

    /// Runs the routine's first step now. It ends when the object is deactivated or destroyed; on an inactive object
    /// it does not start, and a warning says so.
    RoutineHandle StartRoutine(Routine routine);
    /// Sets the handle before the first step, so that the routine can already be stopped from inside that step.
    void StartRoutine(Routine routine, RoutineHandle& handle);
    void StopAllRoutines();

    /// What Describe() offers to clips and buttons under a name, or an empty function. Valid while this lives.
    std::function<void()> FindAction(std::string_view name);
    std::function<void(Vec4)> FindAnimated(std::string_view name);
    std::optional<Vec4> FindSample(std::string_view name);

protected:
    /// Lists the fields that a template sets. A subclass calls its base's first.
    virtual void Describe(Fields&) {}

    /// Once, when the object is first active, enabled or not. All of a new tree's OnCreate hooks run, parents first,
    /// before any of its OnActivate hooks.
    virtual void OnCreate() {}
    /// Whenever the component becomes, or stops being, both active and enabled.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Once, before the first Tick. To wait in it, start a routine.
    virtual void OnStart() {}
    /// When a component that had its OnCreate is destroyed. All that dies with it is still there.
    virtual void OnRemove() {}
    virtual void OnAppPause(bool /*paused*/) {}

    /// These three also run on inactive objects, for components that mirror the tree's shape. They must not change it.
    /// Once the component is on its object and its template's fields are all read, parents first.
    virtual void OnAttached() {}
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class TemplateBuilder;
    friend class Widget;

    /// Every frame; LateTick after all ticks, routines and clips. These defaults take the component off the list.
    virtual void Tick() { hooks.wantsTick = false; }
    virtual void LateTick() { hooks.wantsLateTick = false; }

    struct HookState {
        bool isCreated = false;
        bool isLive = false;
        bool isStarted = false;
        bool isRemoved = false;
        bool wantsTick = true;
        bool wantsLateTick = true;
        bool isListedForTick = false;
        bool isListedForLateTick = false;
    };

    SceneObject* attachedTo = nullptr;
    std::vector<RoutineHandle> hostedRoutines;
    HookState hooks;
    bool isComponentEnabled = true;
    bool isWidget = false;
};

namespace Detail {
SceneObject& ResolveReference(const Data& path, const ReadContext& context);
[[noreturn]] void FailMissingComponent(const Data& path, const std::type_info& type);
} // namespace Detail

/// A Ref field names an object of the same instance, by its path from the component's own object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& value, const ReadContext& context) {
        SceneObject& target = Detail::ResolveReference(data, context);
        if constexpr (std::same_as<T, SceneObject>) {
            value = target;
        } else if (value = target.Get<T>(); !value) {
            Detail::FailMissingComponent(data, typeid(T));
        }
    }
};

} // namespace Engine
