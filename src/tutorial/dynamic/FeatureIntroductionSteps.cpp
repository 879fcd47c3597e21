/*
 * Introduces two centres behind tabs and the boost roulette behind a badge. A step locks or hides
 * its entrance at first, then runs a routine that waits until the rocket is far enough along, the
 * hangar is in view and the companion is free. The routine opens the entrance and gives a short
 * hint. The feature's open event, listened to from the start, stops the routine and brings the
 * long explanation. Leaving the step gives the entrance back, even if the invitation never came.
 */
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "boosts/roulette/screens/RouletteNotificationBadge.h"
#include "challenges/ChallengeCenter.h"
#include "challenges/missions/PlayerMissions.h"
#include "challenges/screens/ChallengeCenterTab.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "gamedata/Settings.h"
#include "research/ResearchCenter.h"
#include "research/screens/ResearchCenterTab.h"
#include "services/remote/RemoteSceneObject.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/companion/TutorialCompanion.h"

using namespace Stage;

namespace {

/// A feature is introduced once the rocket is this far, so that it does not crowd the start of a mission.
constexpr float BUILD_GOAL_PERCENTAGE = 0.3f;

bool IsMainStepComplete(TutorialStepId step) {
    return Session().Tutorial()->IsStepComplete(TutorialSequenceId::Main, step);
}

} // namespace

/// Keeps a centre's tab padlocked until its moment, then makes it wiggle, and explains the centre at its first opening.
class CenterIntroductionTutorialStep : public SpaceCenterTutorialStep {
protected:
    // Both texts are kept as bare pointers, so they must outlive the step, as string literals do.
    CenterIntroductionTutorialStep(const char* hint, const char* explanation)
        : hintTerm(hint), explanationTerm(explanation) {}

    virtual BaseCommandTableTab& Tab() const = 0;
    virtual Engine::Event<>& OnCenterOpen() const = 0;

    // Polled until it holds. While the rocket is being built, a ratio of 0.3 still waits and 0.31
    // passes; once the launch is the objective, the ratio no longer matters. Overrides should add
    // to this condition rather than drop it.
    virtual bool ShouldStartStep() const {
        return IsAt(ObjectiveStateEnum::RocketLaunchObjectiveState) || BuildRatio() > BUILD_GOAL_PERCENTAGE;
    }

    void OnStartInAnySpaceCenterAndAnyLaunch() override { Tab().SetLocked(true); }

private:
    void Describe(Engine::Fields& fields) override { fields("wiggleAnimatorController", wiggleAnimatorController); }

    void OnStartInSpaceCenter() override {
        // Registered before the routine starts and independent of it, so the explanation also
        // comes when the centre opens without an invitation.
        listen.Once(OnCenterOpen(), [this] { Explain(); });
        StartRoutine(InviteWhenDue());
    }

    Engine::Routine InviteWhenDue() {
        // All three conditions must hold at the same moment; a due step goes on waiting while a
        // screen covers the hangar or the companion is busy.
        co_await Engine::Until([this] { return ShouldStartStep() && IsHangarInView() && IsCompanionFree(); });
        Tab().SetLocked(false);
        animator = Tab().Object().Add<Engine::Animator>();
        animator->SetController(wiggleAnimatorController);
        SpeakInHangar([this](TutorialCompanion& companion) {
            companion.ShowSmallTimed(CompanionAnchor::BotRight, hintTerm, VEXIL_SHOW_TIME);
        });
    }

    /// Another step may have opened the centre before the invitation.
    void Explain() {
        // Without this, an invitation still waiting could unlock the tab and start the wiggle
        // after the centre has been explained.
        StopAllRoutines();
        DestroyWiggle();
        BorrowCompanion(
            [this](TutorialCompanion& companion) { companion.ShowBig(explanationTerm, [this] { End(); }); });
    }

    void DestroyWiggle() {
        // The exchange empties the field first, so the second call, from OnLeave after Explain,
        // does nothing. The animation can be cut off in mid-swing, hence the reset of scale and
        // rotation once it is disabled.
        if (const auto wiggle = std::exchange(animator, nullptr)) {
            wiggle->SetEnabled(false);
            wiggle->DestroyComponent();
            Tab().Object().SetLocalScale(Engine::Vec3(1));
            Tab().Object().SetLocalEuler(Engine::Vec3(0));
        }
    }

    void OnLeave() override {
        DestroyWiggle();
        // Unlocking also makes a tab usable, which another step may have forbidden for now.
        if (Tab().Locked()) {
            Tab().SetLocked(false);
        }
    }

    const char* hintTerm;
    const char* explanationTerm;
    const Engine::AnimatorController* wiggleAnimatorController = nullptr;
    Engine::Ref<Engine::Animator> animator;
};

// Adds to the shared flow a wait for the main tutorial's step about the new leader, so the tab can
// stay locked well past the build goal.
class ResearchCenterTutorialStep final : public CenterIntroductionTutorialStep {
public:
    ResearchCenterTutorialStep()
        : CenterIntroductionTutorialStep("Main/tutorial_research_center_01", "Main/tutorial_research_center_02") {}

private:
    TutorialStepId StepId() const override { return TutorialStepId::ResearchCenter; }
    int RequiredRockets() const override { return Settings::TutorialSettings::RESEARCH_CENTER_ROCKETS_TO_UNLOCK; }
    BaseCommandTableTab& Tab() const override { return *Tabs().ResearchCenterButton(); }
    Engine::Event<>& OnCenterOpen() const override { return Session().ResearchCenter()->OnResearchCenterOpen; }

    // The main step is checked on top of the base condition: a rocket ready for launch is not
    // enough while the new leader step is open.
    bool ShouldStartStep() const override {
        return CenterIntroductionTutorialStep::ShouldStartStep() &&
               IsMainStepComplete(TutorialStepId::NewLeaderUnlocked);
    }
};

class MissionCenterTutorialStep final : public CenterIntroductionTutorialStep {
public:
    MissionCenterTutorialStep()
        : CenterIntroductionTutorialStep("Main/tutorial_missions_center_01", "Main/tutorial_missions_center_02") {}

private:
    TutorialStepId StepId() const override { return TutorialStepId::MissionCenter; }
    int RequiredRockets() const override { return 4; }
    BaseCommandTableTab& Tab() const override { return *Tabs().ChallengeCenterButton(); }
    Engine::Event<>& OnCenterOpen() const override { return Session().ChallengeCenter()->OnChallengeCenterOpen; }

    // A player who has already been in the mission center gets no padlock and no introduction; the
    // step ends before the base class can lock the tab.
    void OnStartInAnySpaceCenterAndAnyLaunch() override {
        if (PlayerMissions::Current().HasVisitedMissionCenter()) {
            End();
        } else {
            CenterIntroductionTutorialStep::OnStartInAnySpaceCenterAndAnyLaunch();
        }
    }
};

/// Keeps the roulette's badge hidden until its moment. A player who launches instead of looking is left to find it.
class GearOfFortuneTutorialStep final : public SpaceCenterTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::GearOfFortune; }
    int RequiredRockets() const override { return 3; }
    void Describe(Engine::Fields& fields) override { fields("gearBadgeGlowTemplate", gearBadgeGlowTemplate); }

    static RouletteNotificationBadge& Badge() { return *Hud().RouletteNotificationBadge(); }

    void OnStartInAnySpaceCenterAndAnyLaunch() override { Badge().SetActive(false); }

    void OnStartInSpaceCenter() override {
        // Launching ends the step at whatever stage it is, and OnLeave then brings the badge back.
        listen.Once(Session().OnRocketLaunched, [this] { End(); });
        listen.Once(Hud().BoostRouletteUI().Instance()->OnOpen, [this] { ExplainRoulette(); });
        StartRoutine(InviteWhenDue());
    }

    Engine::Routine InviteWhenDue() {
        // Unlike the centres, the roulette has no way round the ratio at the launch objective, and
        // it also waits until the main tutorial has dealt with the battery.
        co_await Engine::Until([this] {
            return BuildRatio() > BUILD_GOAL_PERCENTAGE && IsMainStepComplete(TutorialStepId::UseBattery) &&
                   IsHangarInView() && IsCompanionFree();
        });
        Badge().SetActive(true);
        Badge().ForceExpand();
        listen.Once(Badge().OnBadgeExpand, [this] { ShowBadgeGlow(); });
        BorrowCompanion([](TutorialCompanion& companion) {
            // Out of the way of any screen that the player opens meanwhile, as the badge is, and said again once it
            // has closed. It stands on the companion's own layer, over the bars of the HUD, so that no button of
            // theirs, such as the one to launch, is drawn over it.
            companion.SetShownWhile(Stage::IsHangarInView);
            companion.ShowSmall(CompanionAnchor::UpperMidLeft, "Main/tutorial_gear_of_fortune_01");
        });
    }

    // Runs when the badge reports that it has expanded. The glow becomes the first child of the
    // badge's button, so it moves and disappears with it.
    void ShowBadgeGlow() {
        gearBadgeGlow = gearBadgeGlowTemplate.Instantiate(&Badge().Button()->Object());
        gearBadgeGlow->SetSiblingIndex(0);
    }

    void ExplainRoulette() {
        // The roulette may open before the invitation; the waiting routine must not then expand
        // the badge and point to something already found.
        StopAllRoutines();
        DestroyGlow();
        // The badge is still hidden if the roulette was opened before the invitation, and there is
        // then nothing to shrink.
        if (Badge().IsActiveInHierarchy()) {
            Badge().ForceShrink();
        }
        // Two endings work together: the end of the speech marks the step as ended, while End
        // itself comes with the closing of the roulette.
        listen.Once(Hud().BoostRouletteUI().Instance()->OnClose, [this] { End(); });
        HoldCompanion([this](TutorialCompanion& companion) {
            companion.SetSortingOrder(CanvasId::PersistentUIOverlays);
            companion.ShowBig("Main/tutorial_gear_of_fortune_02", [this] { SetAsEnded(); });
        });
    }

    void DestroyGlow() {
        if (gearBadgeGlow) {
            gearBadgeGlow->Destroy();
        }
    }

    void OnLeave() override {
        DestroyGlow();
        // Needed on each way out, since a launch or an early opening can end the step while the
        // badge is still hidden from its start.
        Badge().SetActive(true);
    }

    Engine::Prototype<> gearBadgeGlowTemplate;
    Engine::Ref<Engine::SceneObject> gearBadgeGlow;
};

ENGINE_REGISTER(ResearchCenterTutorialStep);
ENGINE_REGISTER(MissionCenterTutorialStep);
ENGINE_REGISTER(GearOfFortuneTutorialStep);
