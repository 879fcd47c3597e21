#pragma once

#include "tutorial/SpaceCenterTutorialStep.h"

class TutorialHand;

/// Keeps the resource goals out of sight until a launch has reached the first, and then leads to its claim button.
class ResourceMissionTutorialStep final : public SpaceCenterTutorialStep {
public:
    TutorialStepId StepId() const override { return TutorialStepId::ResourceMission; }
    /// From the companion's explanation on.
    bool IsActive() const { return Substep() >= AFTER_PRIZE_DISPLAY; }

private:
    enum Progress { WAITING, AFTER_PRIZE_DISPLAY, AFTER_END_GAME_UI };

    void Describe(Engine::Fields& fields) override;
    void OnStartInSpaceCenter() override;
    void OnLeave() override;

    void TryToExplain();
    void ShowHandOverChallengeCenter();
    void ShowHandOverChallengeTab();
    void ShowHandOverClaimButton();

    Engine::Ref<TutorialHand> tutorialHand;
    bool isExplained = false;
    bool isGuiding = false;
};
