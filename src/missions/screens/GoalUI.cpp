/*
 * Shows the progress of the rocket build as a bar with a text. Setup resets the widget, then
 * either binds to the running build or shows the completed look. While bound, it follows the
 * sub-objectives and listens to the progress of the current one, and each advance redraws bar and
 * text. The HUD variant adds a palette for each of the two looks.
 */
#include "missions/screens/GoalUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/Settings.h"
#include "gamedata/colors/ColorCollections.h"
#include "missions/MissionManager.h"
#include "ui/bars/ContinuousFillBarUI.h"

ENGINE_REGISTER(TechGoalUI);

namespace {
/// After so many launches the player needs no nudge to buy the payload.
} // namespace

void ApplyObjectivePalette(ContinuousFillBarUI& bar, const ObjectiveColorPalette& palette) {
    bar.UpdateGlowColor(palette.color);
    bar.UpdateSliderSprite(palette.fillBar);
}

ContinuousFillBarUI& GoalUI::FillBar() {
    // Found on first use and kept; the search includes inactive children because the bar may be
    // hidden at that time.
    if (!fillBar) {
        fillBar = GetInChildren<ContinuousFillBarUI>(Engine::Search::IncludeInactive);
    }
    return *fillBar;
}

void GoalUI::UpdateGoal(Number current, Number max) {
    UpdateFillBar((current / max).ToSingle());
}

void GoalUI::UpdateFillBar(float ratio) {
    FillBar().UpdateSlider(ratio);
}

void ConstructionGoalUI::Describe(Engine::Fields& fields) {
    fields("progressText", progressText);
}

void ConstructionGoalUI::Setup() {
    // Undoes what an earlier pulse may have left behind: the animator is stopped before scale and
    // position go back to rest.
    Get<Engine::Animator>()->SetEnabled(false);
    Object().SetLocalScale(Engine::Vec3(1));
    Get<Engine::RectTransform>()->SetAnchoredPosition({0, 0});

    // Setup can run again on the same widget, so old subscriptions go first, or each advance would
    // be handled twice.
    RemoveListeners();
    const auto state = SpaceCenterSession::Current()->Mission()->CurrentState();
    if (!state || state->State() != ObjectiveStateEnum::RocketBuildObjectiveState) {
        SetGoalComplete();
        return;
    }
    rocketBuildState = state.get();
    AddListeners();
    // AddListeners has to come before this, since it is what fills in the objective.
    UpdateGoal(objective->current, objective->goal);
}

void ConstructionGoalUI::AddListeners() {
    rocketBuildState->OnSubObjectiveStart.Add(this, &ConstructionGoalUI::OnSubObjectiveStart);
    // The event reports only later starts, so the sub-objective already running is bound by hand.
    OnSubObjectiveStart(*rocketBuildState->CurrentSubObjectiveState());
}

void ConstructionGoalUI::RemoveListeners() {
    if (rocketBuildState) {
        rocketBuildState->OnSubObjectiveStart.RemoveAll(this);
    }
    if (objective) {
        objective->OnProgressAdvance.RemoveAll(this);
    }
}

void ConstructionGoalUI::OnSubObjectiveStart(SubObjectiveState& state) {
    if (objective) {
        // Lets go of the previous objective, so that only the current one moves the bar.
        objective->OnProgressAdvance.RemoveAll(this);
    }
    objective = state.CurrentObjective();
    objective->OnProgressAdvance.Add(this, &ConstructionGoalUI::UpdateGoal);
}

void ConstructionGoalUI::UpdateGoal(Number current, Number max) {
    // The base class fills the bar: 30 of 120 gives a ratio of 0.25, and the text below then shows
    // both numbers.
    GoalUI::UpdateGoal(current, max);
    if (current < max) {
        progressText->SetText(current.ToNiceString() + "/" + max.ToNiceString());
        return;
    }
    progressText->SetTerm("Main/main_ui_buy_payload_info");
    Get<Engine::Animator>()->SetEnabled(GameSession::Current()->TotalRocketsLaunched() <
                                        Settings::ObjectiveUISettings::BOUNCE_UNTIL_ROCKETS_LAUNCHED);
}

void ConstructionGoalUI::SetGoalComplete() {
    progressText->SetTerm("Main/main_ui_fuel_max");
    UpdateFillBar(1);
}

void TechGoalUI::Setup() {
    // The palette is set before the base Setup because that may call SetGoalComplete, whose own
    // palette has to win.
    ApplyObjectivePalette(FillBar(), ColorCollections::Objectives().Fuel());
    ConstructionGoalUI::Setup();
}

void TechGoalUI::SetGoalComplete() {
    ConstructionGoalUI::SetGoalComplete();
    ApplyObjectivePalette(FillBar(), ColorCollections::Objectives().Complete());
}
