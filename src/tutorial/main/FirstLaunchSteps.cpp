/*
 * Guides the player through buying the first payload and launching the first rocket. Each step
 * holds the companion, cuts the HUD down to coins and objective, and then follows mission events
 * until it may speak and point its hand. The payload step moves on with build progress and ends
 * when the work area is upgraded, while the launch step reacts to objective starts and ends a
 * frame after the launch button is clicked. Both save a substep, which decides where a restart
 * resumes or whether the step ends at once.
 */
#include "foundation/routines/ComponentExtensions.h"
#include "gamedata/Settings.h"
#include "missions/EndGameModel.h"
#include "missions/objectives/RocketBuildObjectiveState.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/upgrade/UpgradeUI.h"
#include "production/screens/world/UnderConstructionWorkAreaUI.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "ui/widgets/ButtonBehaviourUI.h"

using namespace Stage;

/// Keeps the payload out of sight until the rocket is half built, and then asks for it.
class BuyPayloadTutorialStep final : public SpaceCenterTutorialStep {
    enum Progress { BEFORE_SHOW_PAYLOAD, AFTER_SHOW_PAYLOAD };

    TutorialStepId StepId() const override { return TutorialStepId::BuyPayload; }
    void Describe(Engine::Fields& fields) override { fields("tutorialIndicator", tutorialIndicator); }
    /// A skip only takes the speech away.
    void OnSkipInSpaceCenter() override {}

    void OnStartInSpaceCenter() override {
        HoldCompanion();
        ShowOnly({HudPart::SoftCurrency, HudPart::Objective});
        payloadUI = PayloadUI();
        if (!payloadUI) {
            End();
            return;
        }
        // Hidden on every start, even after a restart at AFTER_SHOW_PAYLOAD, until the speech is
        // over. OnLeave shows it again, whichever way the step ends.
        payloadUI->SetActive(false);
        listen.Once(payloadUI->WorkArea()->OnLevelUpgrade, [this] { End(); });
        ShowWhereCoinsComeFrom();

        if (Substep() == AFTER_SHOW_PAYLOAD) {
            ShowVexilSpeech();
        } else if (const auto build = std::dynamic_pointer_cast<RocketBuildObjectiveState>(Mission().CurrentState())) {
            listen.On(build->OnUpdateProgress,
                      [this](Number current, Number goal) { OnObjectiveProgress(current, goal); });
            // Evaluates the present progress at once, since the ratio may already be reached
            // before the next update arrives.
            OnObjectiveProgress(build->CurrentSubObjective()->current, build->CurrentSubObjective()->goal);
        } else {
            Engine::Log::Error(
                "Unexpected error in BuyPayloadTutorialStep. Current state is not RocketBuildObjectiveState");
        }
    }

    void OnObjectiveProgress(Number current, Number goal) {
        // The saved substep lets this pass only once. While the upgrade screen is open nothing is
        // saved, so a later update tries again. The ratio itself counts as reached: if it were
        // 0.5, a goal of 200 would trigger at 100 but not at 99.
        if (Substep() != AFTER_SHOW_PAYLOAD && !Hud().UpgradeUI()->IsOpen() &&
            current >= goal * Settings::TutorialSettings::BUY_PAYLOAD_OBJECTIVE_TRIGGER_RATIO) {
            // Saved before the speech, so a restart in the middle of it plays the speech again
            // instead of waiting for progress.
            SetSubstep(AFTER_SHOW_PAYLOAD);
            ShowVexilSpeech();
        }
    }

    void ShowVexilSpeech() {
        // A skip takes effect here and not when it is made, so the payload still stays hidden
        // until the build has reached the ratio.
        if (Skipped()) {
            End();
        } else {
            Say("Main/tutorial_buy_payload_01", [this] { ShowTutorialHandInPayload(); });
        }
    }

    void ShowTutorialHandInPayload() {
        payloadUI->SetActive(true);
        tutorialIndicator->PointAt(*payloadUI->UnlockButton());
        MoveCameraToTop(true);
    }

    void OnLeave() override {
        if (payloadUI) {
            payloadUI->SetActive(true);
        }
    }

    Engine::Ref<TutorialHand> tutorialIndicator;
    // Null if the hangar has no payload under construction, in which case the step ends at once
    // and OnLeave has nothing to show.
    Engine::Ref<UnderConstructionWorkAreaUI> payloadUI;
};

/// Announces the first launch and points at its button. That launch has no results screen.
class LaunchFirstRocketTutorialStep final : public SpaceCenterTutorialStep {
    enum Progress { BEFORE_LAUNCH, AFTER_LAUNCH };

    TutorialStepId StepId() const override { return TutorialStepId::LaunchFirstRocket; }
    void Describe(Engine::Fields& fields) override { fields("tutorialIndicator", tutorialIndicator); }

    void OnStartInSpaceCenter() override {
        HoldCompanion();
        ShowOnly({HudPart::SoftCurrency, HudPart::Objective});
        if (RocketsLaunched() > 0 || Substep() == AFTER_LAUNCH) {
            End();
            return;
        }
        ShowWhereCoinsComeFrom();
        listen.On(Mission().OnObjectiveStart, [this] { HandleObjectives(); });
        // The launch objective may have begun before the listener was added, so the current state
        // is handled directly as well.
        HandleObjectives();
    }

    void HandleObjectives() {
        if (Substep() == AFTER_LAUNCH) {
            return;
        }
        if (IsAt(ObjectiveStateEnum::RocketLaunchObjectiveState)) {
            tutorialIndicator->Hide();
            SetSubstep(BEFORE_LAUNCH);
            // Objectives can start more than once, and a second listener would make one click run
            // OnLaunchClicked twice. It is added before the speech, so a tap that comes before the
            // hand appears counts too.
            if (!isWaitingForTap) {
                isWaitingForTap = true;
                listen.Once(LaunchButton().OnClick, [this] { OnLaunchClicked(); });
            }
            Say("Main/tutorial_launch_first_rocket_01", [this] {
                tutorialIndicator->PointAt(LaunchButton());
                Map().Close();
            });
        } else if (IsAt(ObjectiveStateEnum::MissionEndObjectiveState)) {
            // A restart from here ends the step at once.
            SetSubstep(AFTER_LAUNCH);
        }
    }

    void OnLaunchClicked() {
        tutorialIndicator->Hide();
        // The minigame pays star credits.
        Show({HudPart::HardCurrency});
        // The click has started the minigame, and a frame later the next step finds it to wait on.
        ComponentExtensions::DelayCall(*this, Engine::NextFrame(), [this] { End(); });
    }

    // Resets the model to an empty value, so that no results of this launch are left in it.
    void OnLeave() override { Session().EndGameModel() = {}; }

    Engine::Ref<TutorialHand> tutorialIndicator;
    bool isWaitingForTap = false;
};

ENGINE_REGISTER(BuyPayloadTutorialStep);
ENGINE_REGISTER(LaunchFirstRocketTutorialStep);
