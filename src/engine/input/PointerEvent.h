#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

/// One touch, from its landing to its lifting. Positions are screen pixels with y up.
struct PointerEvent {
    Vec2 position{0};
    /// Since the frame before.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The widget or collider that the finger landed on.
    Ref<SceneObject> pressedObject;
    /// A handler may clear this, so that the touch ends without a click.
    bool isEligibleForClick = true;
    bool isDragging = false;
};

/// For a component that wants the touches on its object or below it. They go to every enabled handler of the nearest
/// object that has one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(PointerEvent&) {}
    /// Also when the touch is canceled, or turns into a drag of another object.
    virtual void OnPointerUp(PointerEvent&) {}
    /// After OnPointerUp, when the finger lifts over the object that it landed on.
    virtual void OnPointerClick(PointerEvent&) {}
    /// The finger, still down, has left the object.
    virtual void OnPointerExit(PointerEvent&) {}

    /// False lets touches pass on to the parents.
    virtual bool ListensToPointer() const { return true; }
    /// False for a control that takes touches but is switched off.
    virtual bool AcceptsTouches() const { return true; }
};

/// For a component that wants the drags that begin on its object or below it. To pass a drag on to a scroll view, call
/// the view's functions with the same event.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(PointerEvent&) {}
    /// In each frame in which the finger has moved.
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

    /// False lets drags pass on to the parents.
    virtual bool ListensToDrags() const { return true; }
    /// False offers a drag that sets off this way to the handlers further up first.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
};

} // namespace Engine
