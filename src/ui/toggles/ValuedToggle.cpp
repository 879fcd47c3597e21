/*
 * Listens to its own value change to swap the sprite of its graphic.
 */
#include "ui/toggles/ValuedToggle.h"

#include "engine/ui/Image.h"

ENGINE_REGISTER(ValuedToggle);

void ValuedToggle::Describe(Engine::Fields& fields) {
    Toggle::Describe(fields);
    fields("value", value);
    fields("selectedSprite", selectedSprite);
}

void ValuedToggle::OnCreate() {
    OnValueChanged.Add(this, &ValuedToggle::OnValueChange);
    // The listener hears only later changes, so the starting state is drawn here.
    OnValueChange(IsOn());
}

void ValuedToggle::OnValueChange(bool on) {
    const auto targetImage = GetGraphic().As<Engine::Image>();
    targetImage->SetOverrideSprite(on ? selectedSprite : nullptr);
    // Undoes the fade that would hide the graphic while off.
    targetImage->SetAlpha(1);
}
