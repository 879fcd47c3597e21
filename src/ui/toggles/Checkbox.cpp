/*
 * A click flips the state through SetSelected, which redraws all targets even for an unchanged
 * value but raises OnChange only for a new one.
 */
#include "ui/toggles/Checkbox.h"

ENGINE_REGISTER(Checkbox);

void Checkbox::Describe(Engine::Fields& fields) {
    ButtonSwitch::Describe(fields);
    fields("targets", targets);
}

void Checkbox::SetSelected(bool value) {
    if (ChangeState(value)) {
        OnChange.Raise(value);
    }
}

void Checkbox::ShowState() {
    for (const ToggleableImage& target : targets) {
        target.Toggle(Selected());
    }
}
