/*
 * Joins an on/off state to the engine button on the same object: its click goes to the subclass's
 * OnClick, and ChangeState stores the result and has ShowState draw it.
 */
#include "ui/toggles/KestToggle.h"

#include "engine/ui/Button.h"
#include "ui/widgets/ControlTint.h"

ENGINE_REGISTER(KestToggle);
ENGINE_REGISTER(KestValuedToggle);

void ButtonSwitch::Describe(Engine::Fields& fields) {
    fields.Optional("selected", selected);
}

void ButtonSwitch::OnCreate() {
    Get<Engine::Button>()->OnClick.Add(this, &ButtonSwitch::OnClick);
    ShowState();
}

bool ButtonSwitch::Interactable() const {
    return Get<Engine::Button>()->Interactable();
}

void ButtonSwitch::SetInteractable(bool interactable) {
    ControlTint::SetInteractable(*Get<Engine::Button>(), interactable);
}

bool ButtonSwitch::ChangeState(bool value) {
    // The exchange returns the old value, so storing true over true gives false here, and the
    // callers raise no event.
    const bool hasChanged = std::exchange(selected, value) != value;
    ShowState();
    return hasChanged;
}

void KestValuedToggle::Describe(Engine::Fields& fields) {
    BaseKestToggle::Describe(fields);
    fields("value", value);
}
