/*
 * Gathers the valued toggles below it, and answers each new selection by unselecting the previous
 * toggle and announcing the new one.
 */
#include "ui/toggles/ObservableToggleGroup.h"

ENGINE_REGISTER(ObservableToggleGroup);

void ObservableToggleGroup::OnCreate() {
    toggles = GetAllInChildren<KestValuedToggle>(Engine::Search::IncludeInactive);
    const auto isSelected = [](const auto& toggle) { return toggle->Selected(); };
    if (toggles.empty() || std::ranges::count_if(toggles, isSelected) > 1) {
        throw Engine::InvalidOperation(Object().Path() + " needs toggles, of which at most one is selected.");
    }
    const auto marked = std::ranges::find_if(toggles, isSelected);
    // An unmarked first toggle is only remembered here; OnStart selects it.
    activeToggle = marked == toggles.end() ? toggles.front() : *marked;
    for (const auto& toggle : toggles) {
        toggle->OnSelect.Add(this, &ObservableToggleGroup::HandleSelect);
    }
}

void ObservableToggleGroup::HandleSelect(KestValuedToggle& toggle) {
    // That selection in OnStart comes back here with the active toggle itself, which the lines
    // below would unselect again.
    if (&toggle == activeToggle) {
        return;
    }
    activeToggle->SetSelected(false);
    activeToggle = toggle;
    OnToggleChange.Raise(toggle);
}
