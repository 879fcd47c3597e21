/*
 * Turns the touch of each frame into calls on the handlers of scene objects. Dispatch starts a
 * gesture when a touch begins, passes it the touch once a frame and drops it in the first frame
 * without one. The gesture finds what lies under the landing point, climbs to the nearest object
 * with a listening handler and keeps that target until a drag of another object takes over. All
 * this needs Input::BeginFrame to have run earlier in the frame.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetList.h"

namespace Engine::EventSystem {
namespace {

/// A finger that moves less than this, in design pixels, is still tapping.
constexpr float DragThreshold = 20;

bool Listens(const PointerHandler& handler) {
    return handler.ListensToPointer();
}

bool Listens(const DragHandler& handler) {
    return handler.ListensToDrags();
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (object) {
        for (Component& component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(&component);
            if (handler && component.IsActiveAndEnabled() && Listens(*handler)) {
                handlers.emplace_back(handler);
            }
        }
    }
    return handlers;
}

// The search starts at the object itself and ends in null when neither it nor an ancestor fits.
// One handler that meets the condition is enough.
template <class Handler, class Condition = bool (*)(const Handler*)>
SceneObject* NearestWith(SceneObject* object, Condition condition = [](const Handler*) { return true; }) {
    while (object && std::ranges::none_of(HandlersOn<Handler>(object), condition)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    // HandlersOn has finished its walk before the first call, so a handler may add or remove
    // components without upsetting it.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
        Guard("input", [&] { (*handler.*method)(event); });
    }
}

/// One touch, and the objects that it is talking to.
class Gesture {
public:
    explicit Gesture(Vec2 position)
        : event{.position = position, .pressPosition = position, .pressedObject = ObjectAt(position)},
          pressed(NearestWith<PointerHandler>(event.pressedObject)) {}

    const PointerEvent& Pointer() const { return event; }

    void Follow(const Touch& touch) {
        event.position = touch.position;
        event.delta = touch.delta;
        if (touch.phase == TouchPhase::Began) {
            Send(pressed, &PointerHandler::OnPointerDown, event);
        } else if (touch.delta != Vec2(0)) {
            Move();
        }
        // The lifting frame can carry movement too, so Move has to come first for End to judge the
        // click by an up-to-date isOverPressed.
        if (touch.IsOver()) {
            End(touch.phase == TouchPhase::Ended);
        }
    }

private:
    void Move() {
        // At a scale factor of 2 the finger must be more than 40 screen pixels from its landing
        // point. hasMoved then stays set, so coming back does not turn the drag into a tap.
        if (!hasMoved && glm::length(Distance()) > DragThreshold * Canvas::ScaleFactor()) {
            hasMoved = true;
            BeginDrag();
        }
        // Until BeginDrag finds a target this reaches nobody; in the frame that crosses the
        // threshold it directly follows OnBeginDrag.
        Send(dragged, &DragHandler::OnDrag, event);
        if (hasMoved && pressed) {
            const bool wasOver = std::exchange(isOverPressed, HandlerAt(event.position) == pressed);
            if (wasOver && !isOverPressed) {
                Send(pressed, &PointerHandler::OnPointerExit, event);
            }
        }
    }

    void BeginDrag() {
        const auto wantsIt = [this](const DragHandler* handler) { return handler->WantsDrag(Distance()); };
        dragged = NearestWith<DragHandler>(event.pressedObject, wantsIt);
        if (!dragged) {
            // When nobody up the chain wants this direction, the nearest drag handler gets the
            // drag after all.
            dragged = NearestWith<DragHandler>(event.pressedObject);
        }
        if (!dragged) {
            return;
        }
        event.isDragging = true;
        if (dragged != pressed) {
            event.isEligibleForClick = false;
            // Emptying pressed here keeps End from sending a second OnPointerUp to the object that
            // lost the touch.
            Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }

    void End(bool wasLifted) {
        // The &= preserves a veto that a handler set earlier, and OnPointerUp can still add one
        // before the click is decided.
        event.isEligibleForClick &= wasLifted && isOverPressed;
        Send(pressed, &PointerHandler::OnPointerUp, event);
        if (event.isEligibleForClick && !IsPressedCovered()) {
            Send(pressed, &PointerHandler::OnPointerClick, event);
        }
        Send(dragged, &DragHandler::OnEndDrag, event);
        if (wasLifted && hasMoved && !Input::IsCaptured()) {
            Guard("swipe", [this] { OnSwipe().Raise({Distance(), Distance() / Screen::Dpi(), event.pressedObject}); });
        }
    }

    /// What has walked out from under a still finger is clicked, but not what a popup has covered in the meantime.
    bool IsPressedCovered() const {
        // Just a widget counts as a cover; a collider that has moved under the finger does not
        // stop the click.
        SceneObject* under = ObjectAt(event.position);
        return under && under->Get<Widget>() && NearestWith<PointerHandler>(under) != pressed;
    }

    Vec2 Distance() const { return event.position - event.pressPosition; }

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool hasMoved = false;
    bool isOverPressed = true;
};

std::optional<Gesture> gesture;

} // namespace

Ref<SceneObject> ObjectAt(Vec2 screenPoint) {
    static WidgetList widgets;
    widgets.Collect(nullptr);
    if (const Widget* widget = widgets.WidgetAt(screenPoint)) {
        return widget->Object();
    }
    // The last camera to draw lies on top, so it is asked first, and its widgets come before its
    // colliders.
    for (const Ref<Camera>& camera : Camera::AllThatShow() | std::views::reverse) {
        widgets.Collect(camera);
        if (const Widget* widget = widgets.WidgetAt(screenPoint)) {
            return widget->Object();
        }
        if (const auto hit = Collider::Raycast(camera->ScreenPointToRay(screenPoint), camera->CullingMask())) {
            return hit->collider->Object();
        }
    }
    return nullptr;
}

Ref<SceneObject> HandlerAt(Vec2 screenPoint) {
    return NearestWith<PointerHandler>(ObjectAt(screenPoint));
}

const PointerEvent* CurrentPointer() {
    return gesture ? &gesture->Pointer() : nullptr;
}

Event<const Swipe&>& OnSwipe() {
    static Event<const Swipe&> event;
    return event;
}

void Dispatch() {
    const std::optional<Touch>& touch = Input::Uncaptured::CurrentTouch();
    if (!touch) {
        gesture.reset();
    } else if (touch->phase == TouchPhase::Began) {
        gesture.emplace(touch->position);
    }
    if (gesture) {
        gesture->Follow(*touch);
    }
    if (Input::Wheel() != 0) {
        const auto under = ObjectAt(Input::PointerPosition());
        if (const auto view = under ? under->GetInParents<ScrollView>() : nullptr; view && view->IsEnabled()) {
            Guard("input", [view] { view->OnWheel(Input::Wheel()); });
        }
    }
}

} // namespace Engine::EventSystem
