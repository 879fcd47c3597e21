#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// A handle that shows how much of something is in view, and where; it can be dragged.
class Scrollbar final : public Widget, public DragHandler {
public:
    /// Raised when the player moves the handle.
    Event<float> OnDragged;

    /// From 0 at the bottom or left to 1 at the other end.
    float Value() const { return value; }
    void SetValue(float newValue);
    /// The handle's share of the bar's length.
    float Size() const { return size; }
    void SetSize(float newSize);

    void OnDrag(PointerEvent& event) override;

private:
    void Describe(Fields& fields) override;
    void OnAttached() override { PlaceHandle(); }
    void PlaceHandle();

    Ref<RectTransform> handle;
    float value = 0;
    float size = 0.2f;
    bool isVertical = true;
};

} // namespace Engine
