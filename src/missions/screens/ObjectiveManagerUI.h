#pragma once

#include "ui/widgets/SelfContainedUI.h"

class LaunchRocketUI;
class TechGoalUI;

/// The HUD's view of the current objective: the rocket's bar while it is built, and the launch button once it is ready.
class ObjectiveManagerUI final : public SelfContainedUI {
public:
    void Setup() override;
    void ShowEndgameUI(int starCreditsEarned, bool endMission) const;

    Engine::Ref<::TechGoalUI> TechGoalUI() const { return techGoalUI; }
    Engine::Ref<::LaunchRocketUI> LaunchRocketUI() const { return launchRocketUI; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void HideWidgets();
    void ShowWidgets();

    Engine::Ref<::TechGoalUI> techGoalUI;
    Engine::Ref<::LaunchRocketUI> launchRocketUI;
};
