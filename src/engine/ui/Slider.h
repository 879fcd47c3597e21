#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Image;

/// A value within a range, shown by the fill of an image and the place of a handle. It is a passive bar unless the
/// template makes it interactable.
class Slider final : public Widget, public PointerHandler, public DragHandler {
public:
    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Kept within the range.
    void SetValue(float newValue);
    float MinValue() const { return min; }
    float MaxValue() const { return max; }
    void SetRange(float newMin, float newMax);
    /// The value from 0 to 1.
    float Ratio() const { return InverseLerp(min, max, value); }
    void SetRatio(float ratio) { SetValue(Lerp(min, max, ratio)); }

    bool ListensToPointer() const override { return isInteractable; }
    bool ListensToDrags() const override { return isInteractable; }
    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnDrag(PointerEvent& event) override;
    bool StopsTouches() const override { return isInteractable; }

private:
    void Describe(Fields& fields) override;
    void OnAttached() override;
    void ShowValue();

    Ref<Image> fill;
    Ref<RectTransform> handle;
    float value = 0;
    float min = 0;
    float max = 1;
    bool isInteractable = false;
};

} // namespace Engine
