#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"

namespace Engine {

/// A touch that moved before it lifted, whatever else it did.
struct Swipe {
    /// From landing to lifting, in pixels and in inches.
    Vec2 distance{0};
    Vec2 inches{0};
    /// What the finger landed on, if anything.
    Ref<SceneObject> pressedObject;
};

/// Turns the polled touch into calls of pointer and drag handlers.
namespace EventSystem {

/// The topmost widget that stops touches at a screen point, or else the nearest collider.
Ref<SceneObject> ObjectAt(Vec2 screenPoint);
/// The object whose pointer handlers would get a touch there.
Ref<SceneObject> HandlerAt(Vec2 screenPoint);
/// The touch in progress, also in the frame in which it ends; otherwise null.
const PointerEvent* CurrentPointer();
Event<const Swipe&>& OnSwipe();

/// The frame loop calls it, after Input::BeginFrame().
void Dispatch();

} // namespace EventSystem
} // namespace Engine
