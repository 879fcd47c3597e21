#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"
#include "foundation/routines/UniqueCoroutine.h"

class MainObjectiveState;
class SubObjectiveState;

/// A banner that marks a new phase of the mission, at most once between two launches.
class PhaseChangeFeedback : public Engine::Component {
public:
    /// The HUD calls it once; the banner itself is hidden until it has something to say.
    void Setup() { AddListeners(); }

protected:
    /// Behind an open tab nothing shows, but the one showing is spent all the same.
    void Show();
    void Show(SubObjectiveState& state);

    virtual bool ShouldShow(SubObjectiveState& state) const = 0;
    virtual void AddSpaceCenterListeners() = 0;
    virtual void RemoveSpaceCenterListeners() = 0;

private:
    void OnDeactivate() override;
    void AddListeners();
    void ShowIdlePhaseChange(HangarId hangar);
    Engine::Routine HideLater();

    UniqueCoroutine animationRoutine{*this};
    bool wasTriggeredThisLaunch = false;
};

/// Announces that the rocket is ready to launch.
class LaunchPhaseChangeFeedback final : public PhaseChangeFeedback {
private:
    bool ShouldShow(SubObjectiveState&) const override { return true; }
    void AddSpaceCenterListeners() override;
    void RemoveSpaceCenterListeners() override;
    void ShowMainObjective(MainObjectiveState& startedState);
};
