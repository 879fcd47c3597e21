/*
 * Decides two separate things about the floor: whether it is shown, and which look it has.
 * OnCreate binds the canvas to the hangar's camera, prepares the states and subscribes
 * UpdateStatus to the boost manager, so the look follows activations and expiries. Setup settles
 * visibility, and while a main workstation is locked it listens to the mission builder until the
 * floor can appear.
 */
#include "boosts/batteries/screens/IncomeBoostFloor.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/screens/IncomeBoostFloorStates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "missions/MissionBuilder.h"
#include "production/hangar/GameInfo.h"
#include "tutorial/TutorialManager.h"
#include "ui/cameras/HangarCameraManager.h"

ENGINE_REGISTER(IncomeBoostFloor);

namespace {

// Holds back the floor in the first hangar only; in the others the tutorial's progress is not
// looked at.
bool AwaitsTutorial() {
    return SpaceCenterSession::Current()->Id() == HangarId::FirstHangar &&
           !GameSession::Current()->Tutorial()->WasStepTriggered(TutorialSequenceId::Main, TutorialStepId::UseBattery);
}

bool MainWorkstationsLocked() {
    const GameInfo& hangar = SpaceCenterSession::Current()->GameInfo();
    // The empty check has to come first, because front() needs at least one floor.
    return hangar.Floors().empty() || hangar.Floors().front().IsLocked() || hangar.Elevator().IsLocked() ||
           hangar.Deliverer().IsLocked();
}

} // namespace

void IncomeBoostFloor::Describe(Engine::Fields& fields) {
    fields("batteryPivot", batteryPivot);
    fields("canvas", canvas);
}

void IncomeBoostFloor::OnCreate() {
    canvas->SetCamera(HangarCameraManager::Current()->Camera().Get());
    states.Setup(Object());
    UpdateStatus();

    IncomeBoostManager& boosts = IncomeBoostManager::Current();
    boosts.OnBoostActivated.Add(this, &IncomeBoostFloor::UpdateStatus);
    boosts.OnBoostExpired.Add(this, &IncomeBoostFloor::UpdateStatus);
}

void IncomeBoostFloor::Setup() {
    if (AwaitsTutorial()) {
        // Nothing is subscribed on this path, so the floor stays hidden until Setup or SetVisible
        // is called again.
        SetVisible(false);
        return;
    }
    const bool isLocked = MainWorkstationsLocked();
    SetVisible(!isLocked);
    if (isLocked) {
        auto& unlocked = GetInParents<MissionBuilder>()->OnWorkAreaUnlocked;
        // Setup may run again while the hangar is still locked; removing first keeps it at one
        // subscription.
        unlocked.RemoveAll(this);
        unlocked.Add(this, &IncomeBoostFloor::OnWorkAreaUnlocked);
    }
}

void IncomeBoostFloor::OnWorkAreaUnlocked() {
    // With the first floor and the elevator open but the deliverer still locked, the listener
    // stays for the next unlock.
    if (!MainWorkstationsLocked()) {
        GetInParents<MissionBuilder>()->OnWorkAreaUnlocked.RemoveAll(this);
        SetVisible(true);
    }
}

void IncomeBoostFloor::UpdateStatus() {
    if (IncomeBoostManager::Current().ActiveIncomeBoosts().empty()) {
        states.ChangeState<IncomeBoostFloorStateInactive>();
    } else {
        states.ChangeState<IncomeBoostFloorStateActive>();
    }
    // Going from one boost to two picks the same state again, and Refresh makes it read the new
    // list and multiplier.
    states.ActiveState()->Refresh();
}
