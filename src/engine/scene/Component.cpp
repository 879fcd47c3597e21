/*
 * Connects a component to Lifecycle, the scheduler and the field system. Enabling and destroying
 * are passed to Lifecycle, routines are spawned here with their handles kept so that they can be
 * stopped together, and named lookups run Describe() afresh on each call. The Detail functions
 * turn a template's path into an object or a failure.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    // Before the component is attached, only the flag is stored, since RefreshLive needs the
    // object.
    if (std::exchange(isComponentEnabled, enabled) != enabled && attachedTo) {
        Lifecycle::RefreshLive(*this);
    }
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    StartRoutine(std::move(routine), handle);
    return handle;
}

void Component::StartRoutine(Routine routine, RoutineHandle& handle) {
    if (!IsActiveInHierarchy()) {
        Log::Warning("A routine of {} cannot start while {} is inactive.", TypeName(typeid(*this)), Object().Path());
        handle = {};
        return;
    }
    // Dropping finished routines at each start keeps the list from growing for as long as the
    // component lives.
    std::erase_if(hostedRoutines, [](const RoutineHandle& hosted) { return !hosted.IsRunning(); });
    Spawn(*this, std::move(routine), [&](RoutineHandle started) { handle = hostedRoutines.emplace_back(started); });
}

void Component::StopAllRoutines() {
    // The list is taken out first, so a Stop() that leads back to this component's routines cannot
    // alter the vector being walked.
    for (const RoutineHandle& hosted : std::exchange(hostedRoutines, {})) {
        hosted.Stop();
    }
}

std::function<void()> Component::FindAction(std::string_view name) {
    return Fields::FindAction(name, [this](Fields& fields) { Describe(fields); });
}

std::optional<Vec4> Component::FindSample(std::string_view name) {
    return Fields::FindSample(name, [this](Fields& fields) { Describe(fields); });
}

std::function<void(Vec4)> Component::FindAnimated(std::string_view name) {
    return Fields::FindAnimated(name, [this](Fields& fields) { Describe(fields); });
}

SceneObject& Detail::ResolveReference(const Data& path, const ReadContext& context) {
    if (!context.object) {
        path.Fail("only a component can refer to an object");
    }
    SceneObject* const target = context.object->Find(path.AsText());
    if (!target) {
        path.Fail(fmt::format("there is no '{}' from {}", path.AsText(), context.object->Path()));
    }
    return *target;
}

void Detail::FailMissingComponent(const Data& path, const std::type_info& type) {
    path.Fail(fmt::format("'{}' has no {}", path.AsText(), TypeName(type)));
}

} // namespace Engine
