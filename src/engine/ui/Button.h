#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Image;
class Sprite;

/// Takes the touches on its rectangle and its children, dips under the finger and raises OnClick. The dip is only
/// drawn: the object's scale stays free for clips and code.
class Button : public Widget, public PointerHandler {
public:
    Event<> OnClick;
    /// Raised for a click of any button, before the button acts on it.
    inline static Event<Button&> OnAnyClicked;

    virtual bool Interactable() const { return isInteractable; }
    virtual void SetInteractable(bool interactable);
    /// Interactable, active, enabled, and not locked by a canvas group.
    bool AcceptsTouches() const override;
    /// Does what a tap does, if the button accepts touches.
    void Click();
    /// The look of being held down.
    void SetPressed(bool pressed);
    /// The button's face: the image named in the template, or else the first on or below its object.
    Ref<Image> GetImage() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    void Influence(WidgetState& state) const override;
    bool StopsTouches() const override { return true; }

protected:
    void Describe(Fields& fields) override;
    void OnAttached() override;
    void OnDeactivate() override;
    /// Runs the template's actions, then raises OnClick.
    virtual void HandleClick();

private:
    float Depth() const;
    void ShowAvailability();
    void RunAction(std::string_view action);

    Ref<Image> image;
    const Sprite* disabledSprite = nullptr;
    std::vector<std::string> actions;
    float dip = 0.94f;
    bool isInteractable = true;

    bool isPressed = false;
    double pressChangedAt = 0;
    float depthAtChange = 0;
};

} // namespace Engine
