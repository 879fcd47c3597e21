#pragma once

#include "tutorial/SpaceCenterTutorialStep.h"

class BaseLeaderObtainedSubstep;

/// A step that is a chain of substeps, one after another. Its saved substep is the position of the next one to run.
class LeaderTutorialStep : public SpaceCenterTutorialStep {
protected:
    void StartSubstep(BaseLeaderObtainedSubstep& link, int substepId);
    /// Starts whatever comes next, or ends the step.
    virtual void EvaluateSubstep() = 0;
    void OnLeave() override;

private:
    friend class BaseLeaderObtainedSubstep;

    void OnSubstepSetAsEnded() { SetSubstep(runningId + 1); }
    void OnSubstepEnd();

    Engine::Ref<BaseLeaderObtainedSubstep> running;
    int runningId = 0;
};

/// From the loot box with the first leader's cards to that leader's first boost.
class NewLeaderUnlockedTutorialStep final : public LeaderTutorialStep {
public:
    TutorialStepId StepId() const override { return TutorialStepId::NewLeaderUnlocked; }

private:
    enum Progress { END_GAME_UI, CLICK_LEADER_GHOST, UNLOCK_LEADER, ASSIGN_LEADER, BOOST_LEADER, AFTER_BOOST_LEADER };

    void Describe(Engine::Fields& fields) override;
    void OnStartInSpaceCenter() override;
    void EvaluateSubstep() override;
    void OnLeave() override;

    /// In the order of Progress.
    std::array<Engine::Ref<BaseLeaderObtainedSubstep>, AFTER_BOOST_LEADER> chain;
};

/// Once the player has skill currency, shows where leaders are upgraded. After a restart it begins anew.
class UpgradeLeaderTutorialStep final : public LeaderTutorialStep {
public:
    TutorialStepId StepId() const override { return TutorialStepId::UpgradeLeader; }
    /// From the moment that the collection has opened.
    bool IsActive() const { return Substep() > 0; }

private:
    enum Progress { INTRODUCTION, CLICK_LEADER_GHOST, OPEN_LEADER, DONE };

    int RequiredRockets() const override { return 4; }
    void Describe(Engine::Fields& fields) override;
    void OnStartInSpaceCenter() override;
    Engine::Routine Introduce();
    void EvaluateSubstep() override;

    Engine::Ref<BaseLeaderObtainedSubstep> clickGhostSubstep;
    Engine::Ref<BaseLeaderObtainedSubstep> upgradeSubstep;
    bool isIntroducing = false;
};
