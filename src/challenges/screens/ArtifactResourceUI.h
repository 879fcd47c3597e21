#pragma once

#include "gamedata/ids/ArtifactResource.h"
#include "ui/bars/ProgressableElementUI.h"

class ChallengeRewardUI;

/// The row of one artifact resource: its level, its progress towards the current goal, and that goal's reward. It keeps
/// itself up to date while hidden, too.
class ArtifactResourceUI final : public ProgressableElementUI {
public:
    /// The current goal is reached.
    bool IsComplete() const { return isComplete; }
    Engine::Ref<ButtonBehaviourUI> ClaimButton() const { return actionButton; }

    using ProgressableElementUI::Setup;
    void Setup();
    void ClaimReward() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override { Setup(); }
    void SetupActionButton() override;
    void SetupComplete() override { SetComplete(true); }
    void SetupInProgress() override { SetComplete(false); }
    void SetComplete(bool complete);

    ArtifactResource resourceType = ArtifactResource::Water;
    Engine::Ref<Engine::Label> resourceLevelText;
    Engine::Ref<ChallengeRewardUI> reward;

    LocalizedText levelString{"Main/upgrade_ui_level_abbreviation"};
    bool isComplete = false;
};
