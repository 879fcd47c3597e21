/*
 * Takes the player from hearing what coins are for to spending them on a first platform upgrade.
 * The goal step keeps the hangar idle and chains its two spoken lines by callback: the first
 * reveals the objective bar, the second ends the step. The upgrade step goes by its saved substep,
 * making the silent level-ups first, then granting coins, locking the exits and pointing at the
 * platform. From there listeners carry control from the world button to the upgrade screen, and
 * the step ends when that screen closes. The leave handlers put back what the steps held back, so
 * leaving early does not strand the player.
 */
#include "engine/ui/RectTransform.h"
#include "foundation/routines/ComponentExtensions.h"
#include "missions/screens/GoalUI.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/screens/upgrade/UpgradeUI.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/stack/CloseButton.h"
#include "ui/widgets/ButtonBehaviourUI.h"
#include "ui/world/UIAnchor.h"

using namespace Stage;

/// Stops the hangar to say what the coins are for, and reveals the rocket's bar.
class RocketBuildGoalTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr float SPEECH_DELAY = 1;

    TutorialStepId StepId() const override { return TutorialStepId::RocketBuildGoal; }
    void Describe(Engine::Fields& fields) override { fields("objectiveUIHighlight", objectiveUIHighlight); }

    void OnStartInSpaceCenter() override {
        SetWorking(false);
        ShowOnly({HudPart::SoftCurrency});
        HangarScreen().SetWorkAreaActive(false);
        ShowWhereCoinsComeFrom();
        ComponentExtensions::DelayCall(*this, SPEECH_DELAY, [this] {
            Say("Main/tutorial_rocket_build_goal_01", [this] { EnableProgressBar(); });
        });
    }

    // Runs once the first line is finished, so the bar and its highlight appear together with the
    // line about them. The end of the second line is what ends the step.
    void EnableProgressBar() {
        Show({HudPart::Objective});
        objectiveUIHighlight->SetActive(true);
        objectiveUIHighlight->SetTargetTransform(Hud().ObjectiveManagerUI()->TechGoalUI()->Object());
        Say("Main/tutorial_rocket_build_goal_02", [this] { End(); });
    }

    // Repeats what EnableProgressBar does, for a step that is left before its first line has
    // finished.
    void OnLeave() override { Show({HudPart::Objective}); }

    Engine::Ref<UIAnchor> objectiveUIHighlight;
};

/// Leads through the upgrade screen, which cannot be closed until the coins are spent. From its end on the hangar
/// works by itself.
class UpgradePlatformTutorialStep final : public SpaceCenterTutorialStep {
    // These values are saved, so their order matters: 0 still owes the silent levels, 1 still owes
    // the player's own upgrade, 2 owes nothing more.
    enum Progress { BEFORE_SILENT_LEVEL_UP, AFTER_SILENT_LEVEL_UP, AFTER_LEVEL_UP };
    static constexpr float WAIT_UNTIL_CLOSE_INDICATOR = 5;

    TutorialStepId StepId() const override { return TutorialStepId::UpgradePlatform; }

    void Describe(Engine::Fields& fields) override {
        fields("tutorialHand", tutorialHand);
        fields("focus", focus);
    }

    // The first engineer area stands for the platform throughout the step, so the list must not be
    // empty.
    static BaseWorkArea& Platform() { return *Mission().EngineerWorkAreas().at(0); }
    static UpgradeUI& Screen() { return *Hud().UpgradeUI(); }

    void OnStartInSpaceCenter() override {
        // The substep moves on right after the level-ups. A restart that finds it at 1 skips this
        // block, and the areas are not raised a second time.
        if (Substep() == BEFORE_SILENT_LEVEL_UP) {
            LevelUpSilently();
            SetSubstep(AFTER_SILENT_LEVEL_UP);
        }
        ShowOnly({HudPart::SoftCurrency, HudPart::Objective});
        Session().FeedbackManager()->SetParticlesActive(true);
        // A restart after the purchase has nothing left to teach, so it ends before coins are
        // granted or anything is locked.
        if (Substep() == AFTER_LEVEL_UP) {
            End();
            return;
        }
        // Nothing is earned during the step, so without a first upgrade there would be no way out.
        TopUpCoinsTo(Platform().GetUpgradeCost(1));
        SetWorking(false);
        SetLocked(true);
        Camera().SetEnabled(false);
        HangarScreen().SetWorkAreaActive(false);
        ShowWhereCoinsComeFrom();
        PointAtPlatform();
    }

    /// Gives back the level that each area lost when it was hired.
    static void LevelUpSilently() {
        const std::array<BaseWorkArea*, 3> areas{Mission().DelivererWorkArea(), Mission().ElevatorWorkArea(),
                                                 &Platform()};
        // The price is read and paid out before the level is raised, because UpgradeCost is asked
        // about the level that the area is about to gain.
        for (BaseWorkArea* area : areas) {
            GiveCoins(area->UpgradeCost());
            area->UpgradeFloor(1);
        }
    }

    // Switches the ways out of the upgrade screen together: the back key, the screen's own lock
    // and its close button. Repeat upgrading from the world button follows the same flag. It is
    // called with false after the last upgrade and again in OnLeave, so unlocking twice is normal.
    static void SetLocked(bool isLocked) {
        SetBackKeyEnabled(!isLocked);
        Screen().SetLockClose(isLocked);
        Screen().CloseButton()->SetActive(!isLocked);
        HangarScreen().ElementOf(Platform())->UpgradeButton()->SetRepeatUpgradeEnabled(!isLocked);
    }

    void PointAtPlatform() {
        WorkAreaUI& element = *HangarScreen().ElementOf(Platform());
        // The work areas have just been hidden as a group, so the platform's element and its
        // button are switched on here one by one. Done before that call, this would be undone.
        element.SetActive(true);
        element.UpgradeButton()->SetActive(true);
        tutorialHand->PointAt(*element.UpgradeButton());
        focus->SetActive(true);
        focus->SetTargetTransform(element.UpgradeButton()->Object());
        // Heard once, so that another click on the platform neither repeats the speech nor adds a
        // second listener for upgrades.
        listen.Once(element.OnClickUpgrade, [this] { OnWorkAreaUIClick(); });
    }

    void OnWorkAreaUIClick() {
        focus->SetActive(false);
        tutorialHand->PointAt(*Screen().UpgradeButton());
        // Stays subscribed, unlike the click before it, because the player may need several
        // upgrades to use up the coins.
        listen.On(Screen().OnUpgradeClick, [this] { OnUpgradeUIClick(); });
        Say("Main/tutorial_upgrade_platform_01");
    }

    void OnUpgradeUIClick() {
        // Goes on only when no further upgrade can be had. If two more are possible after a click,
        // that click and the next return here, and the one that brings the amount to 0 passes. The
        // substep test then keeps later clicks from setting up the close listener and the delayed
        // hand again.
        if (Substep() == AFTER_LEVEL_UP || Platform().MaxUpgradeAmount() > 0) {
            return;
        }
        SetSubstep(AFTER_LEVEL_UP);
        SetLocked(false);
        tutorialHand->Hide();
        listen.Once(Screen().OnClose, [this] { End(); });
        // Only a reminder: five seconds after the last upgrade the hand points at the close
        // button, but it is the closing that ends the step, not this delay.
        ComponentExtensions::DelayCall(*this, WAIT_UNTIL_CLOSE_INDICATOR,
                                       [this] { tutorialHand->PointAt(*Screen().CloseButton()); });
    }

    // Gives back the controls and the work that the start took away. After a purchase the lock is
    // already open; opening it here covers a step that is left sooner.
    void OnLeave() override {
        SetLocked(false);
        Camera().SetEnabled(true);
        SetWorking(true);
        // The buttons of the deliverers and the elevator are left to a step of their own.
        for (const auto& [area, element] : HangarScreen().AreaUiDictionary()) {
            if (area->Workstation() == Workstation::Platform) {
                element->SetActive(true);
            }
        }
    }

    Engine::Ref<TutorialHand> tutorialHand;
    Engine::Ref<UIAnchor> focus;
};

ENGINE_REGISTER(RocketBuildGoalTutorialStep);
ENGINE_REGISTER(UpgradePlatformTutorialStep);
