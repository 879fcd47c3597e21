/*
 * Runs a row of tabs. A click on a tab's button reaches ClickTab, which raises OnSelectTab; the
 * row then activates that tab, deactivates the others and raises OnTabSelected. SelectFirst joins
 * the same path without a click, and so without the sound.
 */
#include "ui/toggles/TabUI.h"

#include "engine/ui/Image.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(TabButtonUI);
ENGINE_REGISTER(TabUI);

void TabButtonUI::Describe(Engine::Fields& fields) {
    fields("highlight", highlight);
    fields("background", background);
    fields.Optional("tabContents", tabContents);
    fields.Optional("selectedColor", selectedColor);
    fields.Optional("deselectedColor", deselectedColor);
}

void TabButtonUI::OnCreate() {
    Button()->OnClick.Add(this, &TabButtonUI::ClickTab);
}

Engine::Ref<ButtonBehaviourUI> TabButtonUI::Button() const {
    return GetInChildren<ButtonBehaviourUI>(Engine::Search::IncludeInactive);
}

bool TabButtonUI::Interactable() const {
    return Button()->Interactable();
}

void TabButtonUI::SetInteractable(bool interactable) {
    Button()->SetInteractable(interactable);
}

void TabButtonUI::ClickTab() {
    PlaySound(&SoundEffectsManager::ShowPopup);
    OnSelectTab.Raise(*this);
}

void TabButtonUI::SetTabActive(bool active) {
    background->SetColor(active ? selectedColor : deselectedColor);
    highlight->SetActive(active);
    // The contents are optional, so a tab without them changes only its colour and highlight.
    if (tabContents) {
        tabContents->SetActive(active);
    }
}

void TabUI::OnCreate() {
    // The list is filled once, so a tab added later neither reports to the row nor gets
    // deactivated by it.
    tabs = GetAllInChildren<TabButtonUI>();
    for (const auto& tab : tabs) {
        tab->OnSelectTab.Add(this, &TabUI::OnSelectTab);
    }
}

void TabUI::SelectFirst() {
    // Before the row is first shown it knows no tabs; showing it selects the first anyway.
    if (!tabs.empty()) {
        OnSelectTab(*tabs.front());
    }
}

// There is no check for a tab that is already selected, so choosing it again raises OnTabSelected
// again.
void TabUI::OnSelectTab(TabButtonUI& selected) {
    for (const auto& tab : tabs) {
        tab->SetTabActive(tab == &selected);
    }
    OnTabSelected.Raise(selected);
}
