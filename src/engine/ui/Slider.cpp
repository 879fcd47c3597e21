/*
 * Keeps a value within a range and shows its ratio through an optional image fill and handle.
 * Touches, drags and code all end in SetValue, which clamps, redraws and then raises the event if
 * the value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {

ENGINE_REGISTER(Slider);

void Slider::Describe(Fields& fields) {
    fields.Optional("value", value);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
    fields.Optional("interactable", isInteractable);
    fields.Animated("value", this, &Slider::SetValue);
}

void Slider::OnAttached() {
    ShowValue();
}

void Slider::SetValue(float newValue) {
    // Written so that a ratio of 0/0 empties the bar.
    newValue = newValue > min ? std::min(newValue, max) : min;
    const bool hasChanged = std::exchange(value, newValue) != newValue;
    // Redrawn even for an unchanged value, because SetRange may have changed its ratio.
    ShowValue();
    if (hasChanged) {
        OnValueChanged.Raise(newValue);
    }
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Clamps the old value to the new range, which raises OnValueChanged only if that alters it.
    SetValue(value);
}

void Slider::OnDrag(PointerEvent& event) {
    if (CanvasGroup::AllowsInteraction(Object())) {
        const Rect area = Rectangle().LocalRect();
        SetRatio(InverseLerp(area.min.x, area.max.x, Rectangle().ScreenToLocal(event.position).x));
    }
}

void Slider::ShowValue() {
    if (fill) {
        fill->SetFill(Ratio());
    }
    if (handle) {
        Anchors anchors = handle->GetAnchors();
        anchors.min.x = anchors.max.x = Ratio();
        handle->SetAnchors(anchors);
    }
}

} // namespace Engine
