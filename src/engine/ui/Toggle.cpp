/*
 * Switches a button on and off and, through a group, turns off the toggle that was on before. Taps
 * and code both go through SetOn, which updates the group, then the graphic, then raises the
 * event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

ENGINE_REGISTER(ToggleGroup);
ENGINE_REGISTER(Toggle);

void ToggleGroup::Describe(Fields& fields) {
    fields.Optional("allowNone", allowNone);
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("on", isOn);
    fields.Optional("graphic", graphic);
    fields.Optional("group", group);
}

void Toggle::OnAttached() {
    Button::OnAttached();
    if (isOn && group) {
        group->active = this;
    }
    ShowValue();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) {
        return;
    }
    if (group && on) {
        // The group must name this toggle first, so that the previous one, switching off, does not
        // clear the entry.
        if (const auto previous = std::exchange(group->active, this)) {
            previous->SetOn(false);
        }
    } else if (group && group->active == this) {
        group->active = nullptr;
    }
    ShowValue();
    OnValueChanged.Raise(on);
}

void Toggle::HandleClick() {
    // A refused tap still counts as a click below.
    if (!isOn || !group || group->allowNone) {
        SetOn(!isOn);
    }
    Button::HandleClick();
}

void Toggle::ShowValue() {
    if (graphic) {
        graphic->SetAlpha(isOn ? 1 : 0);
    }
}

} // namespace Engine
