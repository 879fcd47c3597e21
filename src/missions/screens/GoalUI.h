#pragma once

#include "foundation/Number.h"
#include "ui/widgets/SelfContainedUI.h"

namespace Engine {
class Label;
}

class ContinuousFillBarUI;
class MainObjectiveState;
class RocketBuildObjective;
class SubObjectiveState;
struct ObjectiveColorPalette;

/// Gives an objective's bar the glow and the fill of a palette.
void ApplyObjectivePalette(ContinuousFillBarUI& bar, const ObjectiveColorPalette& palette);

/// A bar that shows the progress towards a goal.
class GoalUI : public SelfContainedUI {
public:
    ContinuousFillBarUI& FillBar();

protected:
    virtual void UpdateGoal(Number current, Number max);
    void UpdateFillBar(float ratio);

private:
    Engine::Ref<ContinuousFillBarUI> fillBar;
};

/// The bar of the rocket build. When it is full and the payload is still to be bought, it says so, and for a new
/// player also pulses.
class ConstructionGoalUI : public GoalUI {
public:
    void Setup() override;

protected:
    void Describe(Engine::Fields& fields) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void UpdateGoal(Number current, Number max) override;
    virtual void SetGoalComplete();

private:
    void OnSubObjectiveStart(SubObjectiveState& state);

    Engine::Ref<Engine::Label> progressText;

    Engine::Ref<MainObjectiveState> rocketBuildState;
    std::shared_ptr<RocketBuildObjective> objective;
};

/// The HUD's rocket bar, which changes colour when the rocket is complete.
class TechGoalUI final : public ConstructionGoalUI {
public:
    void Setup() override;

private:
    void SetGoalComplete() override;
};
