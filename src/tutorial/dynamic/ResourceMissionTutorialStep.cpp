/*
 * Leads the player to claim a first artifact resource reward, from the results screen to the claim
 * button. Once an upgrade is possible, the companion explains it, and the hand then points in turn
 * to the challenge center's tab, the resources tab and the first completed row. The substep
 * remembers how far the explanation got, and isGuiding tells the center's open and close events
 * whether the hand is leading. The step ends when a resource has been upgraded, and leaving it
 * makes the tabs usable again.
 */
#include "tutorial/dynamic/ResourceMissionTutorialStep.h"

#include "challenges/ChallengeCenter.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/screens/ArtifactResourceUI.h"
#include "challenges/screens/ChallengeCenterTab.h"
#include "challenges/screens/ChallengeCenterUI.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"
#include "engine/ui/ScrollView.h"
#include "missions/results/EndGameResourceRewardUI.h"
#include "missions/results/EndGameUI.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "ui/toggles/TabUI.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(ResourceMissionTutorialStep);

using namespace Stage;

namespace {

bool ShouldStartStep() {
    return Session().ArtifactObjectiveManager().CanUpgradeAny();
}

ChallengeCenter& Center() {
    return *Session().ChallengeCenter();
}

ChallengeCenterUI& Page() {
    return *Center().ChallengeCenterUI();
}

} // namespace

void ResourceMissionTutorialStep::Describe(Engine::Fields& fields) {
    fields("tutorialHand", tutorialHand);
}

void ResourceMissionTutorialStep::OnStartInSpaceCenter() {
    const Engine::Ref<EndGameUI> results = Session().EndGameUI();
    listen.On(results->OnOpen, [results] { results->ResourceRewardUI()->SetActive(ShouldStartStep()); });
    listen.On(results->OnPrizeDisplayComplete, [this] { TryToExplain(); });
    // Until the guidance has begun, the resources tab is shut, so the player cannot get ahead of
    // the explanation.
    listen.On(Center().OnChallengeCenterOpen, [this] {
        if (isGuiding) {
            ShowHandOverChallengeTab();
        } else {
            Page().ResourcesMissionsTab()->SetInteractable(false);
        }
    });
    // Closed before the claim: the other tabs stay shut, so the way back in is pointed at again.
    listen.On(Center().OnChallengeCenterClose, [this] {
        if (isGuiding) {
            ShowHandOverChallengeCenter();
        }
    });
    listen.Once(Session().ArtifactObjectiveManager().OnArtifactResourceUpgraded, [this] { End(); });
    // With the results still open, the prize display has its turn first and its event makes the
    // call instead.
    if (!results->IsOpen()) {
        TryToExplain();
    }
}

void ResourceMissionTutorialStep::TryToExplain() {
    // The order matters: while nothing can be upgraded, the exchange is not reached and a later
    // prize display may try again. After the first success, further calls return here.
    if (!ShouldStartStep() || std::exchange(isExplained, true)) {
        return;
    }
    // Even with nothing to say, because a step that holds the companion may have locked the screen in its own way.
    BorrowCompanion([this](TutorialCompanion& companion) {
        Tabs().ChallengeCenterButton()->SetLocked(false);
        // The speech was already heard to its end, so a resumed step goes straight to the hand.
        // One interrupted during the speech has only the earlier substep and hears it again.
        if (Substep() >= AFTER_END_GAME_UI) {
            ShowHandOverChallengeCenter();
            return;
        }
        SetSubstep(AFTER_PRIZE_DISPLAY);
        companion.ShowBig("Main/tutorial_resource_mission_01", [this] {
            SetSubstep(AFTER_END_GAME_UI);
            if (Session().EndGameUI()->IsOpen()) {
                // The loot box gives the back key back when it closes.
                AfterResults([this] { ShowHandOverChallengeCenter(); });
                Session().EndGameUI()->Close();
            } else {
                ShowHandOverChallengeCenter();
            }
        });
    });
}

void ResourceMissionTutorialStep::ShowHandOverChallengeCenter() {
    // Set before the center can open, because the open event reads it to choose between leading on
    // and shutting the resources tab.
    isGuiding = true;
    if (Center().IsOpen()) {
        ShowHandOverChallengeTab();
        return;
    }
    // Shuts all the tabs first and then unlocks the one under the hand; the other way round, it
    // could be shut again with the rest.
    DisableCommandTableTabs();
    Tabs().ChallengeCenterButton()->SetLocked(false);
    tutorialHand->InsistOn(*Tabs().ChallengeCenterButton());
}

void ResourceMissionTutorialStep::ShowHandOverChallengeTab() {
    SetTabsInteractable(false);
    TabButtonUI& resourcesTab = *Page().ResourcesMissionsTab();
    resourcesTab.SetInteractable(true);
    tutorialHand->InsistOn(resourcesTab);
    listen.Once(resourcesTab.OnSelectTab, [this] { ShowHandOverClaimButton(); });
}

void ResourceMissionTutorialStep::ShowHandOverClaimButton() {
    // Inactive rows are searched too, so a reward is found even if its row is not showing yet.
    // With no completed row there is nothing to point at, and the step ends.
    const auto rows = Page().GetAllInChildren<ArtifactResourceUI>(Engine::Search::IncludeInactive);
    const auto reached = std::ranges::find_if(rows, &ArtifactResourceUI::IsComplete);
    if (reached == rows.end()) {
        End();
        return;
    }
    Page().DailyMissionsTab()->SetInteractable(false);
    Page().ResetScrollPosition();
    // Brings the positions up to date before the visibility test below, which would otherwise
    // measure the layout from before the tab change.
    Engine::RectTransform::UpdateLayouts();
    // The list stays free to scroll for as long as the button is out of sight.
    tutorialHand->InsistOn(*(*reached)->ClaimButton());
    if (!Engine::ScreenSurvey::VisibleArea((*reached)->ClaimButton()->Object())) {
        Page().ScrollTo((*reached)->Get<Engine::RectTransform>());
    }
}

void ResourceMissionTutorialStep::OnLeave() {
    // The page may not exist if the step ends early, and Page() dereferences it without a check.
    if (Center().ChallengeCenterUI()) {
        Page().DailyMissionsTab()->SetInteractable(true);
        Page().ResourcesMissionsTab()->SetInteractable(true);
    }
    // The command table's tabs are shut only while guiding, so a step that never got that far
    // leaves them as they are.
    if (isGuiding) {
        EnableCommandTableTabs();
    }
}
