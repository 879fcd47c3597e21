/*
 * Converts a value and a size, both kept from 0 to 1, into the anchors of a handle, and a drag
 * back into a value. Only the drag raises OnDragged.
 */
#include "engine/ui/Scrollbar.h"

namespace Engine {

ENGINE_REGISTER(Scrollbar);

void Scrollbar::Describe(Fields& fields) {
    fields("handle", handle);
    fields.Optional("vertical", isVertical);
    fields.Optional("value", value);
    fields.Optional("size", size);
}

void Scrollbar::SetValue(float newValue) {
    if (std::exchange(value, Clamp01(newValue)) != Clamp01(newValue)) {
        PlaceHandle();
    }
}

void Scrollbar::SetSize(float newSize) {
    if (std::exchange(size, Clamp01(newSize)) != Clamp01(newSize)) {
        PlaceHandle();
    }
}

void Scrollbar::OnDrag(PointerEvent& event) {
    const int axis = isVertical ? 1 : 0;
    // The handle covers the rest of the bar, so a full-size handle has nowhere to go.
    const float travel = Rectangle().ScreenRect().Size()[axis] * (1 - size);
    if (travel > 0) {
        SetValue(value + event.delta[axis] / travel);
        OnDragged.Raise(value);
    }
}

void Scrollbar::PlaceHandle() {
    const int axis = isVertical ? 1 : 0;
    Anchors anchors;
    // Value 0.5 and size 0.2 give anchors 0.4 and 0.6.
    anchors.min[axis] = value * (1 - size);
    anchors.max[axis] = anchors.min[axis] + size;
    handle->SetAnchors(anchors);
}

} // namespace Engine
