/*
 * Shows a banner for three seconds when the mission enters a new phase. Game session events rebind
 * it to each new space center, and both idle progress and the start of the launch stage lead to
 * Show. The two share one flag that only a launch clears, so a banner for idle progress uses up
 * the one for the launch stage.
 */
#include "missions/screens/PhaseChangeFeedback.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "missions/objectives/ObjectiveState.h"
#include "production/hangar/GameInfo.h"
#include "rewards/idle/IdleRewardManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(LaunchPhaseChangeFeedback);

namespace {
constexpr float ShownSeconds = 3;
}

void PhaseChangeFeedback::AddListeners() {
    GameSession& session = *GameSession::Current();
    session.OnSpaceCenterInitialized.Add(this, [this] {
        // Removing first keeps one subscription when the same space center is initialized again.
        RemoveSpaceCenterListeners();
        AddSpaceCenterListeners();
    });
    session.IdleRewardManager().OnIdleObjectiveAdvancement.Add(this, &PhaseChangeFeedback::ShowIdlePhaseChange);
    session.OnRocketLaunched.Add(this, [this] { wasTriggeredThisLaunch = false; });
}

void PhaseChangeFeedback::ShowIdlePhaseChange(HangarId hangar) {
    const SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    // Idle progress in another hangar is ignored, because the banner speaks for the open one.
    if (hangar == spaceCenter.Id() && spaceCenter.GameInfo().HasAdvancedObjectiveIdle()) {
        Show();
    }
}

void PhaseChangeFeedback::Show(SubObjectiveState& state) {
    if (ShouldShow(state)) {
        Show();
    }
}

void PhaseChangeFeedback::Show() {
    // The exchange stands first so that it runs whatever the other tests say. A banner held back
    // by an open tab or a hidden parent is therefore not made up for before the next launch.
    if (std::exchange(wasTriggeredThisLaunch, true) ||
        GameSession::Current()->PersistentUI()->CommandTableUI()->ActiveTab() ||
        !Object().Parent()->IsActiveInHierarchy()) {
        return;
    }
    // Activated before the routine starts, as a hidden banner loses its routine.
    SetActive(true);
    animationRoutine.Start(HideLater());
}

Engine::Routine PhaseChangeFeedback::HideLater() {
    co_await Engine::Seconds(ShownSeconds);
    SetActive(false);
}

void PhaseChangeFeedback::OnDeactivate() {
    // Hidden along with the HUD it loses its routine, and would otherwise come back for good.
    SetActive(false);
}

void LaunchPhaseChangeFeedback::AddSpaceCenterListeners() {
    SpaceCenterSession::Current()->OnObjectiveStart.Add(this, &LaunchPhaseChangeFeedback::ShowMainObjective);
}

void LaunchPhaseChangeFeedback::RemoveSpaceCenterListeners() {
    // When the space center is first initialized or already gone, there may be nothing to remove.
    if (const auto spaceCenter = SpaceCenterSession::Current()) {
        spaceCenter->OnObjectiveStart.RemoveAll(this);
    }
}

void LaunchPhaseChangeFeedback::ShowMainObjective(MainObjectiveState& startedState) {
    // Starts of other objectives pass without using up the banner.
    if (startedState.State() == ObjectiveStateEnum::RocketLaunchObjectiveState) {
        Show();
    }
}
