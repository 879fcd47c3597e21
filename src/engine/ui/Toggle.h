#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Graphic;
class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
public:
    Ref<Toggle> ActiveToggle() const { return active; }

private:
    friend class Toggle;

    void Describe(Fields& fields) override;

    Ref<Toggle> active;
    /// Whether a tap may switch the active toggle off.
    bool allowNone = false;
};

/// A button that a tap switches on or off. Its graphic is opaque while it is on and transparent while it is off.
class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    Ref<Graphic> GetGraphic() const { return graphic; }

protected:
    void Describe(Fields& fields) override;
    void OnAttached() override;
    void HandleClick() override;

private:
    void ShowValue();

    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    bool isOn = false;
};

} // namespace Engine
