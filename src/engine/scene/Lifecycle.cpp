/*
 * Moves components through creation, activation, start, ticks and removal, using the flags in
 * their HookState. A change of activity spreads down the tree and then reaches each component
 * through RefreshLive, which queues it for StartPending or puts it back on the tick lists.
 * Destruction is only noted by Doom and carried out in DestroyDoomed. The lists hold Refs and are
 * checked for null, because hooks can change nearly anything between two entries.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> ticking;
std::vector<Ref<Component>> lateTicking;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<SceneObject>> doomedObjects;

} // namespace

void Lifecycle::ReportFailure(Component& component, const char* hookName, const std::exception& error) {
    Log::Exception(fmt::format("{}::{} of {}", TypeName(typeid(component)), hookName, component.Object().Path()),
                   error);
}

// Collects components parents first, and only from objects whose state really changed. Where it
// did not, the walk stops: a child that is switched off itself stays inactive when its parent is
// shown, and so does all below it.
void Lifecycle::SpreadActive(SceneObject& object, Components& affected) {
    const bool isActive =
        object.isActiveSelf && !object.isDying && (!object.parent || object.parent->isActiveInHierarchy);
    if (std::exchange(object.isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (Component& component : object.Components()) {
        affected.emplace_back(component);
    }
    for (SceneObject& child : object.Children()) {
        SpreadActive(child, affected);
    }
}

void Lifecycle::RefreshActive(SceneObject& object) {
    MarkHierarchyChanged();
    Components affected;
    SpreadActive(object, affected);

    for (Component* component : affected) {
        // Asked again here because an earlier OnCreate may have hidden the object; isCreated then
        // stays false and OnCreate waits for the next activation. Routines are stopped here and
        // not in RefreshLive, since merely disabling a component must leave them running.
        if (!component->IsActiveInHierarchy()) {
            component->StopAllRoutines();
        } else if (!std::exchange(component->hooks.isCreated, true)) {
            Call(*component, "OnCreate", &Component::OnCreate);
        }
    }
    for (Component* component : affected) {
        RefreshLive(*component);
    }
}

void Lifecycle::RefreshLive(Component& component) {
    auto& hooks = component.hooks;
    // Requiring isCreated keeps OnActivate from coming before OnCreate when a hook enables a
    // component whose turn has not come yet.
    const bool isLive = hooks.isCreated && !hooks.isRemoved && component.IsActiveAndEnabled();
    if (std::exchange(hooks.isLive, isLive) == isLive) {
        return;
    }
    MarkHierarchyChanged();
    if (!isLive) {
        Call(component, "OnDeactivate", &Component::OnDeactivate);
        return;
    }
    // Until OnStart has run, the component waits in unstarted and StartPending enlists it; later
    // activations go straight to the tick lists.
    if (hooks.isStarted) {
        Enlist(component);
    } else {
        unstarted.emplace_back(component);
    }
    Call(component, "OnActivate", &Component::OnActivate);
}

void Lifecycle::Enlist(Component& component) {
    auto& hooks = component.hooks;
    if (hooks.wantsTick && !std::exchange(hooks.isListedForTick, true)) {
        ticking.emplace_back(component);
    }
    if (hooks.wantsLateTick && !std::exchange(hooks.isListedForLateTick, true)) {
        lateTicking.emplace_back(component);
    }
}

void Lifecycle::StartPending() {
    // The list grows while it is walked.
    for (std::size_t index = 0; index < unstarted.size(); ++index) {
        Component* const component = unstarted[index];
        // A component switched off and on before its start is queued twice, and isStarted makes
        // the second entry do nothing. One that is not live now is dropped, and RefreshLive queues
        // it again when it becomes live.
        if (component && component->hooks.isLive && !std::exchange(component->hooks.isStarted, true)) {
            Enlist(*component);
            Call(*component, "OnStart", &Component::OnStart);
        }
    }
    unstarted.clear();
}

void Lifecycle::RunList(Components& list, const char* hookName, void (Component::*hook)(), Flag wants, Flag isListed) {
    // The size is read each time round, so a component that a hook enlists during the pass still
    // gets its turn in it.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (Component* const component = list[index]; component && component->hooks.isLive) {
            Call(*component, hookName, hook);
        }
    }
    // Entries leave only after the walk, so indexes hold during it. The assignment also updates
    // the listed flag, which lets Enlist add the component again later without ever listing it
    // twice.
    std::erase_if(list, [&](Component* component) {
        return !component || !(component->hooks.*isListed = component->hooks.isLive && component->hooks.*wants);
    });
}

void Lifecycle::Tick() {
    using State = Component::HookState;
    RunList(ticking, "Tick", &Component::Tick, &State::wantsTick, &State::isListedForTick);
}

void Lifecycle::LateTick() {
    using State = Component::HookState;
    RunList(lateTicking, "LateTick", &Component::LateTick, &State::wantsLateTick, &State::isListedForLateTick);
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->hooks.isLive) {
            Call(*component, "OnAppPause", &Component::OnAppPause, paused);
        }
    }
}

void Lifecycle::Doom(SceneObject& object) {
    doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyDoomed() {
    // Hooks run by the destruction may doom more, which lands in the emptied lists and is handled
    // by another round.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (SceneObject* object : std::exchange(doomedObjects, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
}

void Lifecycle::Remove(Component& component) {
    if (std::exchange(component.hooks.isRemoved, true)) {
        return;
    }
    // With isRemoved already set, this makes the component not live, so OnDeactivate comes before
    // OnRemove. Routines are stopped last to catch those that either hook started.
    RefreshLive(component);
    if (component.hooks.isCreated) {
        Call(component, "OnRemove", &Component::OnRemove);
    }
    component.StopAllRoutines();
}

void Lifecycle::DestroyNow(Component& component) {
    Remove(component);
    auto& siblings = component.Object().components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Keeps the component alive until the function returns, so its destructor runs when the object
    // no longer lists it.
    const std::unique_ptr<Component> last = std::move(*place);
    siblings.erase(place);
    MarkHierarchyChanged();
}

void Lifecycle::DestroyNow(SceneObject& object) {
    // Makes SpreadActive treat the object as inactive whatever its own flag says, so the whole
    // subtree is deactivated before the first OnRemove.
    object.isDying = true;
    RefreshActive(object);
    for (Component* component : object.GetAllInChildren<Component>(Search::IncludeInactive)) {
        // An earlier hook may have carried it to safety.
        if (component->Object().IsInside(object)) {
            Remove(*component);
        }
    }
    if (object.parent) {
        object.Detach();
    } else {
        Scenes::Remove(object);
    }
    MarkHierarchyChanged();
}

} // namespace Engine
