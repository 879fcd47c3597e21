/*
 * Keeps the row of one artifact resource in step with its wallet and its current goal. Setup()
 * reads the goal, level and progress anew each time, so it can be called at any moment and needs
 * no details of what changed. A claim goes to the objective manager, whose upgrade event brings
 * the row back to Setup() with the next goal.
 */
#include "challenges/screens/ArtifactResourceUI.h"

#include "app/GameSession.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/artifacts/ArtifactObjectivesDatabase.h"
#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "challenges/screens/ChallengeRewardUI.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "gamedata/databases/HangarDatabases.h"
#include "production/Player.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(ArtifactResourceUI);

namespace {

ArtifactObjectiveManager& Objectives() {
    return GameSession::Current()->ArtifactObjectiveManager();
}

ArtifactResourceWallet& WalletOf(ArtifactResource resource) {
    return GameSession::Current()->Player().ArtifactResourcesWallets().GetWallet(resource);
}

} // namespace

void ArtifactResourceUI::Setup() {
    const ArtifactResourceGoal& goal = Objectives().CurrentGoal(resourceType);
    reward->Setup(goal.reward);
    resourceLevelText->SetText(levelString.Format(Objectives().GetProgressByResourceId(resourceType).upgradeCount));
    // Two floats select the overload inherited from ProgressableElementUI, which the using
    // declaration in the class keeps visible beside Setup().
    Setup(static_cast<float>(WalletOf(resourceType).CurrentProgress()), static_cast<float>(goal.goalValue));
}

// Makes no check of its own. The button is interactable only after SetComplete(true), and other
// callers can ask IsComplete().
void ArtifactResourceUI::ClaimReward() const {
    Objectives().UpgradeResource(resourceType);
}

void ArtifactResourceUI::Describe(Engine::Fields& fields) {
    ProgressableElementUI::Describe(fields);
    fields("resourceType", resourceType);
    fields("resourceLevelText", resourceLevelText);
    fields("reward", reward);
}

void ArtifactResourceUI::OnCreate() {
    ProgressableElementUI::OnCreate();
    icon->SetSprite(ArtifactResourceIconDatabase::Instance().GetIcon(resourceType));
    // Subscribed at creation and not on activation. The lambda picks the Setup that takes no
    // arguments.
    WalletOf(resourceType).OnChange.Add(this, [this] { Setup(); });
    Objectives().OnArtifactResourceUpgraded.Add(this, [this](ArtifactResource upgraded) {
        // The event names the resource that was upgraded, and rows of other resources ignore it.
        if (upgraded == resourceType) {
            Setup();
        }
    });
}

void ArtifactResourceUI::SetupActionButton() {
    actionButton->OnClick.Add(this, &ArtifactResourceUI::ClaimReward);
}

// Sets the flag and the button together, so that IsComplete() agrees with what can be clicked.
void ArtifactResourceUI::SetComplete(bool complete) {
    isComplete = complete;
    actionButton->SetInteractable(complete);
}
