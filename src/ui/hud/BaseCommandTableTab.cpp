/*
 * Joins a tab's button, its return button and its lock. Clicks are passed on through OnClick,
 * while the open and close events swap the two buttons.
 */
#include "ui/hud/BaseCommandTableTab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/hud/ReturnTab.h"
#include "ui/widgets/ControlTint.h"

void BaseCommandTableTab::Describe(Engine::Fields& fields) {
    fields("icon", icon);
    fields("padlock", padlock);
    fields("tab", tab);
    fields("returnTab", returnTab);
}

void BaseCommandTableTab::OnCreate() {
    tab->OnClick.Add(this, [this] { OnClick.Raise(*this); });
    OnTabOpen.Add(this, [this] { SetReturnButtonActive(true); });
    OnTabClose.Add(this, [this] { SetReturnButtonActive(false); });
}

void BaseCommandTableTab::SetLocked(bool value) {
    // Must be set before SetInteractable(), which reads it.
    locked = value;
    // A null override brings the icon's own sprite back.
    icon->SetOverrideSprite(locked ? padlock : nullptr);
    SetInteractable(!locked);
}

bool BaseCommandTableTab::Interactable() const {
    return tab->Interactable();
}

void BaseCommandTableTab::SetInteractable(bool interactable) {
    // The lock wins: SetInteractable(true) on a locked tab still disables both buttons.
    const bool isUsable = interactable && !locked;
    ControlTint::SetInteractable(*tab, isUsable);
    returnTab->SetInteractable(isUsable);
}

void BaseCommandTableTab::SetReturnButtonActive(bool active) {
    returnTab->SetActive(active);
    tab->SetActive(!active);
}
