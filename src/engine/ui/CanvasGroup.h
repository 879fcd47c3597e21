#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Fades an object with all that is below it, locks its controls, or lets touches pass through it.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
    bool Interactable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }
    bool Touchable() const { return isTouchable; }
    void SetTouchable(bool touchable) { isTouchable = touchable; }

    /// Whether no group on or above the object locks it.
    static bool AllowsInteraction(const SceneObject& object);

    void Influence(WidgetState& state) const override;

private:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool isInteractable = true;
    bool isTouchable = true;
};

/// Hides, and keeps touches from, whatever lies outside its rectangle.
class Clip final : public Widget {
public:
    void Influence(WidgetState& state) const override;
};

} // namespace Engine
