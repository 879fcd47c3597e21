/*
 * Pins the button to its area and lets a state machine swap the price look for the level look when
 * the area is unlocked. A floor's button also watches the area below and stays inactive until that
 * one is unlocked.
 */
#include "production/screens/world/WorkAreaUIUpgradeButton.h"

#include "missions/MissionManager.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/ActiveHangar.h"
#include "production/screens/world/WorkAreaUIBottleneckIndicator.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/widgets/ButtonClickRepeater.h"
#include "ui/world/WorldAnchor.h"

ENGINE_REGISTER(WorkAreaUIUpgradeButton);

void WorkAreaUIUpgradeButton::Describe(Engine::Fields& fields) {
    fields("repeater", repeater);
}

void WorkAreaUIUpgradeButton::Setup(BaseWorkArea& area) {
    workArea = area;
    Get<WorldAnchor>()->SetPivot(area.UiPivotAreaUpgrade());
    stateMachine.Setup(Object());
    if (area.IsLocked()) {
        stateMachine.ChangeState<WorkAreaLockedStateUI>()->Setup(area);
        area.OnUnlock.Add(this, &WorkAreaUIUpgradeButton::OnWorkAreaUnlock);
    } else {
        stateMachine.ChangeState<WorkAreaUnlockedStateUI>()->Setup(area);
    }

    const auto& floors = ActiveHangar::Mission()->EngineerWorkAreas();
    // Floor 0 has nothing below it. A number equal to the list's size is still valid: with three
    // floors listed, number 3 reads index 2.
    if (area.FloorNumber() > 0 && area.FloorNumber() <= std::ssize(floors)) {
        previousWorkArea = floors[static_cast<std::size_t>(area.FloorNumber() - 1)];
        // Activation runs the lock check again, so the floor below must already report itself
        // unlocked when it raises this event.
        previousWorkArea->OnUnlock.Add(this, [this] { SetActive(true); });
        HideAboveLockedFloor();
    }
}

Engine::Ref<WorkAreaUIBottleneckIndicator> WorkAreaUIUpgradeButton::BottleneckIndicator() const {
    // Inactive children are included so that the indicator is found even while it or the button is
    // hidden.
    return GetInChildren<WorkAreaUIBottleneckIndicator>(Engine::Search::IncludeInactive);
}

bool WorkAreaUIUpgradeButton::RepeatUpgradeEnabled() const {
    return repeater->RepeatEnabled();
}

void WorkAreaUIUpgradeButton::SetRepeatUpgradeEnabled(bool enabled) {
    repeater->SetRepeatEnabled(enabled);
}

void WorkAreaUIUpgradeButton::HideAboveLockedFloor() {
    // This runs on every activation too, so other code can't bring the button up early.
    if (previousWorkArea && previousWorkArea->IsLocked()) {
        SetActive(false);
    }
}

void WorkAreaUIUpgradeButton::OnWorkAreaUnlock() {
    stateMachine.ChangeState<WorkAreaUnlockedStateUI>()->Setup(*workArea);
    PlaySound(&SoundEffectsManager::AssemblyPayload);
}
