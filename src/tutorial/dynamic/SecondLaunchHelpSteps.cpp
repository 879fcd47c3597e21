#include "foundation/routines/Yielder.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "production/screens/world/UnderConstructionWorkAreaUI.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "ui/widgets/ButtonBehaviourUI.h"

using namespace Stage;

/// Points at the launch button if the second rocket is left standing.
class HelpLaunchTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr float LAUNCH_AVAILABLE_TIME = 10;

    TutorialStepId StepId() const override { return TutorialStepId::HelpLaunch; }
    int RequiredRockets() const override { return 1; }
    void Describe(Engine::Fields& fields) override { fields("tutorialHand", tutorialHand); }

    void OnStartInSpaceCenter() override {
        if (RocketsLaunched() > 1) {
            End();
            return;
        }
        listen.Once(Mission().OnStartRocketLaunch, [this] { End(); });
        StartRoutine(Watch());
    }

    Engine::Routine Watch() {
        co_await Engine::Until(
            [] { return IsAt(ObjectiveStateEnum::RocketLaunchObjectiveState) && LaunchButton().Interactable(); });
        co_await Engine::Seconds(LAUNCH_AVAILABLE_TIME);
        SpeakInHangar([this](TutorialCompanion& companion) {
            companion.ShowSmallTimed(CompanionAnchor::MidRight, "Main/tutorial_help_launch_01", VEXIL_SHOW_TIME);
            tutorialHand->PointAt(LaunchButton());
        });
    }

    Engine::Ref<TutorialHand> tutorialHand;
};

/// Points at the payload if the second rocket waits for nothing else.
class HelpWithPayloadTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr int TIME_BEFORE_SHOWING = 10;

    TutorialStepId StepId() const override { return TutorialStepId::HelpWithPayload; }
    int RequiredRockets() const override { return 1; }
    void Describe(Engine::Fields& fields) override { fields("tutorialIndicator", tutorialIndicator); }

    void OnStartInSpaceCenter() override {
        if (!PayloadUI()) {
            End();
            return;
        }
        listen.Once(PayloadUI()->WorkArea()->OnLevelUpgrade, [this] { End(); });
        listen.Once(Session().OnRocketLaunched, [this] { End(); });
        StartRoutine(Watch());
    }

    /// Counts the seconds in which the first hangar's rocket stands built and waits for its payload, whichever hangar
    /// is on screen.
    Engine::Routine Watch() {
        while (true) {
            co_await Yielder::WaitOneSecond;
            const auto& build = Session().GameInfoCache().Get(HangarId::FirstHangar)->CurrentRocketBuildObjective();
            if (build && build->CompletionRatio() >= 1 && ++countedSeconds > TIME_BEFORE_SHOWING) {
                break;
            }
        }
        // The floor for sale may have its hand still, and the rocket needs it as well: one thing at a time.
        co_await Engine::Until([] { return !TutorialHand::AnyPoints(); });
        SpeakInHangar([this](TutorialCompanion& companion) {
            tutorialIndicator->PointAt(*PayloadUI()->UnlockButton());
            MoveCameraToTop(false);
            holdsCamera = true;
            companion.ShowSmall(CompanionAnchor::UpperMidLeft, "Main/tutorial_help_with_payload_01");
        });
    }

    void OnLeave() override {
        if (holdsCamera) {
            Camera().StopAnimating();
            Camera().SetEnabled(true);
            // Left at the roof, the camera would keep the elevator and the deliverers under the tab bar.
            Mission().FrameWork(true);
        }
    }

    Engine::Ref<TutorialHand> tutorialIndicator;
    bool holdsCamera = false;
    /// Not reset when another hangar comes on screen.
    int countedSeconds = 0;
};

ENGINE_REGISTER(HelpLaunchTutorialStep);
ENGINE_REGISTER(HelpWithPayloadTutorialStep);
