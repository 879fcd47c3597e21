#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

/// Makes an object with a collider tappable. Dragging the camera across it is not a tap.
class WorldClickable : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    Engine::Event<> OnClick;

    bool Interactable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }
    /// A tap from code, which works even while the object is not interactable.
    void Click();

protected:
    /// Runs before OnClick is raised.
    virtual void OnTap(const Engine::PointerEvent&) {}

    void OnPointerDown(Engine::PointerEvent&) override { clickValid = true; }
    void OnPointerClick(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent&) override { clickValid = false; }
    bool AcceptsTouches() const override { return isInteractable; }

private:
    bool isInteractable = true;
    bool clickValid = false;
};
