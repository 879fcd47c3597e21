/*
 * Chooses which objective widgets the HUD shows. They stay hidden until the session reports an
 * initialized space center; from then on each start of an objective or sub-objective runs
 * ShowWidgets again. Both the widgets and the tooltip take their decision from CurrentStage, which
 * reads the mission afresh each time.
 */
#include "missions/screens/ObjectiveManagerUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "missions/MissionManager.h"
#include "missions/results/EndGameUI.h"
#include "missions/screens/GoalUI.h"
#include "missions/screens/LaunchRocketUI.h"
#include "ui/popups/Tooltip.h"

namespace {

// Empty when there is no space center or the mission has no current state, so callers need no
// checks of their own.
std::optional<ObjectiveStateEnum> CurrentStage() {
    const auto spaceCenter = SpaceCenterSession::Current();
    const auto state = spaceCenter ? spaceCenter->Mission()->CurrentState() : nullptr;
    return state ? std::optional(state->State()) : std::nullopt;
}

} // namespace

/// Explains the rocket's bar, except while the launch button speaks for itself.
class ObjectiveUITooltip final : public Tooltip {
    // An empty stage also differs from the launch stage, so the tooltip may show then.
    bool CanShow() const override { return CurrentStage() != ObjectiveStateEnum::RocketLaunchObjectiveState; }
};

ENGINE_REGISTER(ObjectiveManagerUI);
ENGINE_REGISTER(ObjectiveUITooltip);

void ObjectiveManagerUI::Describe(Engine::Fields& fields) {
    fields("techGoalUI", techGoalUI);
    fields("launchRocketUI", launchRocketUI);
}

void ObjectiveManagerUI::OnCreate() {
    // Hidden at once, because there may be no objective yet to bind to.
    HideWidgets();
    if (const auto session = GameSession::Current()) {
        session->OnSpaceCenterInitialized.Add(this, &ObjectiveManagerUI::Setup);
    }
}

void ObjectiveManagerUI::Setup() {
    SelfContainedUI::Setup();
    ShowWidgets();
}

void ObjectiveManagerUI::AddListeners() {
    // Setup runs for each initialized space center, and removing first keeps a single subscription
    // if the session is still the same.
    RemoveListeners();
    if (const auto spaceCenter = SpaceCenterSession::Current()) {
        spaceCenter->OnObjectiveStart.Add(this, &ObjectiveManagerUI::ShowWidgets);
        spaceCenter->OnSubObjectiveStart.Add(this, &ObjectiveManagerUI::ShowWidgets);
    }
}

void ObjectiveManagerUI::RemoveListeners() {
    // The session may already be gone, in which case there is nothing to unsubscribe from.
    if (const auto spaceCenter = SpaceCenterSession::Current()) {
        spaceCenter->OnObjectiveStart.RemoveAll(this);
        spaceCenter->OnSubObjectiveStart.RemoveAll(this);
    }
}

void ObjectiveManagerUI::HideWidgets() {
    techGoalUI->SetActive(false);
    launchRocketUI->SetActive(false);
}

void ObjectiveManagerUI::ShowWidgets() {
    // The bar binds to the current objective whenever it is shown anew.
    HideWidgets();
    const auto stage = CurrentStage();
    const bool canLaunch = stage == ObjectiveStateEnum::RocketLaunchObjectiveState;
    // The bar stays beside the button in the launch stage. In any other stage, or without one,
    // both remain hidden.
    techGoalUI->SetActive(canLaunch || stage == ObjectiveStateEnum::RocketBuildObjectiveState);
    launchRocketUI->SetActive(canLaunch);
}

void ObjectiveManagerUI::ShowEndgameUI(int starCreditsEarned, bool endMission) const {
    GameSession::Current()->EndGameUI()->Setup(starCreditsEarned, endMission);
}
