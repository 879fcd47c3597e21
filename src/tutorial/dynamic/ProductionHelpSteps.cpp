/*
 * Helps a player whose production is held back, by polling the hangar once a second. One step
 * wiggles upgrade buttons, one explains bottlenecks in general, and two name the elevator or the
 * deliverers as the slow link. They all rely on the warning indicator that the work area's own UI
 * shows, so hints and warning signs agree. The speaking steps count checks with the warning or a
 * pause without upgrades, and look at the situation again before they speak, because it may have
 * changed.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIBottleneckIndicator.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/companion/TutorialCompanion.h"

using namespace Stage;

namespace {

// In seconds. The two bottleneck watches below count checks, not time, so their limits of 10 and
// 30 are seconds only while this stays 1.
constexpr float CHECK_INTERVAL = 1;

bool IsBottleneck(const BaseWorkArea& area) {
    return WorkAreaUIBottleneckIndicator::IsShownOver(area);
}

/// The area that shows the warning, the elevator first; or null.
Engine::Ref<BaseWorkArea> Bottleneck() {
    if (IsBottleneck(*Mission().ElevatorWorkArea())) {
        return Mission().ElevatorWorkArea();
    }
    return IsBottleneck(*Mission().DelivererWorkArea()) ? Mission().DelivererWorkArea() : nullptr;
}

} // namespace

/// While the player has only one hangar, wiggles the button of the bottleneck or, without one, those of the floors
/// that have been worth many upgrades for a while.
class HelpWithCoreLoopTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr int UPGRADE_COUNT_THRESHOLD = 10;
    static constexpr float SECONDS_TO_NOTIFY = 5;
    static constexpr std::string_view ANIMATE_WIGGLE = "UpgradeUIWiggle";
    static constexpr std::string_view ANIMATE_IDLE = "UpgradeUIIdle";

    TutorialStepId StepId() const override { return TutorialStepId::HelpWithCoreLoop; }

    void Describe(Engine::Fields& fields) override {
        fields("upgradeButtonAnimatorController", upgradeButtonAnimatorController);
    }

    void OnStartInSpaceCenter() override {
        if (Session().AvailableHangars().size() > 1) {
            End();
            return;
        }
        // Repeats the check above for a hangar bought while the step is running.
        listen.On(Session().OnHangarUnlocked, [this](HangarId hangar) {
            if (hangar > HangarId::FirstHangar) {
                End();
            }
        });
        // An upgrade forgets the waiting time of all floors, not just of the upgraded one, so each
        // has to be worth upgrading for another five seconds. The buttons are judged again at once
        // instead of at the next check.
        listen.On(Mission().OnWorkAreaUpgraded, [this](const BaseWorkArea&, int levels) {
            worthUpgradingSince.clear();
            // With no levels, the area is only being set up for the next mission.
            if (levels > 0) {
                Evaluate();
            }
        });
        StartRoutine(Watch());
    }

    Engine::Routine Watch() {
        while (true) {
            Evaluate();
            co_await Engine::Seconds(CHECK_INTERVAL);
        }
    }

    // Goes through every area and tells each one to wiggle or to stop, so no button keeps an
    // outdated state. A bottleneck wins over the floors: only its button moves, and the floors'
    // waiting times start afresh once it is gone. Outside the building of the rocket, all are
    // still.
    void Evaluate() {
        const bool isBuilding = IsAt(ObjectiveStateEnum::RocketBuildObjectiveState);
        const Engine::Ref<BaseWorkArea> bottleneck = Bottleneck();
        if (bottleneck) {
            worthUpgradingSince.clear();
        }
        for (const auto& area : Mission().AllWorkAreas()) {
            SetWiggling(*area, isBuilding && (bottleneck ? area == bottleneck : IsNeglectedFloor(*area)));
        }
    }

    // Has a side effect: it starts, keeps or drops the floor's waiting time. It counts on being
    // called at each check, and only while there is no bottleneck.
    bool IsNeglectedFloor(BaseWorkArea& area) {
        if (area.Workstation() != Workstation::Platform || area.IsLocked()) {
            return false;
        }
        // Falling below the threshold, even for one check, costs the floor the time it has
        // gathered: with 9 upgrades in reach it is forgotten, and with 10 it starts from zero.
        if (area.MaxUpgradeAmount() < UPGRADE_COUNT_THRESHOLD) {
            worthUpgradingSince.erase(area.FloorNumber());
            return false;
        }
        // try_emplace leaves an existing entry alone, so this is the time of the first sighting. A
        // floor first seen at 100 gives false at 104 and true from 105.
        const double since = worthUpgradingSince.try_emplace(area.FloorNumber(), Engine::Time::Now()).first->second;
        return Engine::Time::Now() - since >= SECONDS_TO_NOTIFY;
    }

    void SetWiggling(const BaseWorkArea& area, bool wiggles) const {
        const auto element = HangarScreen().ElementOf(area);
        auto animator = element ? element->Get<Engine::Animator>() : nullptr;
        // The animator is added when a button first has to wiggle, and is kept from then on. A
        // button that never wiggled needs no idle state and stays without one.
        if (element && !animator && wiggles) {
            animator = element->Object().Add<Engine::Animator>();
            animator->SetController(upgradeButtonAnimatorController);
        }
        // Evaluate comes here every second; playing a state that is already running could start
        // the wiggle over each time, so only a change is played.
        if (const auto state = wiggles ? ANIMATE_WIGGLE : ANIMATE_IDLE; animator && animator->CurrentState() != state) {
            animator->Play(state);
        }
    }

    void OnLeave() override {
        // Stops the buttons that are wiggling; the animators stay in place, in the idle state.
        for (const auto& area : Mission().AllWorkAreas()) {
            SetWiggling(*area, false);
        }
    }

    const Engine::AnimatorController* upgradeButtonAnimatorController = nullptr;
    /// Game time, by floor number.
    std::map<int, double> worthUpgradingSince;
};

/// Explains bottlenecks, once, to a player who has left one alone for ten seconds.
class HelpWithBottleneckTutorialStep final : public SpaceCenterTutorialStep {
    /// Whoever has come this far with either link needs no explanation.
    static constexpr int LEVEL_THRESHOLD = 20;
    static constexpr int BOTTLENECK_SECONDS = 10;

    TutorialStepId StepId() const override { return TutorialStepId::HelpWithBottleneck; }
    int RequiredRockets() const override { return 1; }
    void OnStartInSpaceCenter() override { StartRoutine(Watch()); }

    static std::array<int, 2> Levels() {
        return {Mission().ElevatorWorkArea()->Level(), Mission().DelivererWorkArea()->Level()};
    }

    // An empty secondsLeft means that no count is running. A count starts when a bottleneck is
    // seen and runs down by one at each check. It ends the step without a speech once either link
    // reaches level 20.
    Engine::Routine Watch() {
        std::optional<int> secondsLeft;
        for (auto levels = Levels(); std::ranges::max(Levels()) < LEVEL_THRESHOLD;) {
            // The exchange stores the new levels and hands back the old ones, so a difference
            // means that a link changed level since the last check. That, or an open map, cancels
            // the count: the player is not idle in front of the problem.
            if (std::exchange(levels, Levels()) != Levels() || Map().IsOpen()) {
                secondsLeft.reset();
            }
            // A count set to 10 reaches 0 at the tenth check after it. If the warning is gone by
            // then, the hangar is covered or the companion is busy, nothing is said and a later
            // check may start a new count of ten.
            if (secondsLeft && --*secondsLeft <= 0) {
                secondsLeft.reset();
                if (const auto link = Bottleneck(); link && IsHangarInView() && IsCompanionFree()) {
                    // The speech asks for the button with the warning sign, which must then be there to tap.
                    BringIntoView(*link);
                    Say("Main/tutorial_help_with_bottleneck_01", [this] { End(); });
                    co_return;
                }
            } else if (!secondsLeft && Bottleneck()) {
                secondsLeft = BOTTLENECK_SECONDS;
            }
            co_await Engine::Seconds(CHECK_INTERVAL);
        }
        End();
    }
};

/// In the first hangar, names a link that has been the bottleneck for half a minute, once the hangar is in view. The
/// substep counts the hints that came on the screen.
class HelpWithWorkAreaTutorialStep : public SpaceCenterTutorialStep {
protected:
    virtual BaseWorkArea& WorkArea() const = 0;
    virtual std::string_view SpeechTerm() const = 0;

private:
    static constexpr int TRIGGER_TIME_ON_BOTTLENECK = 30;
    static constexpr int SHOW_COUNT = 2;

    int RequiredRockets() const override { return 2; }
    void OnStartInSpaceCenter() override { WatchOrEnd(); }

    // Checked before each watch and again before each speech, as the player may have moved to
    // another hangar in between.
    bool IsDone() const { return Substep() >= SHOW_COUNT || Hangar().Id() > HangarId::FirstHangar; }

    void WatchOrEnd() {
        if (IsDone()) {
            End();
        } else {
            StartRoutine(Watch());
        }
    }

    // Needs 30 checks in a row with the warning: one check without it after 29 puts the count back
    // to 0. The speech may come later than the count, so its conditions are tested again inside
    // the callback.
    Engine::Routine Watch() {
        for (int checks = 0; checks < TRIGGER_TIME_ON_BOTTLENECK;) {
            checks = IsBottleneck(WorkArea()) ? checks + 1 : 0;
            co_await Engine::Seconds(CHECK_INTERVAL);
        }
        SpeakInHangar([this](TutorialCompanion& companion) {
            if (IsDone()) {
                End();
                return;
            }
            // An upgrade made meanwhile, on the upgrade screen, has answered the hint already.
            if (!IsBottleneck(WorkArea())) {
                StartRoutine(Watch());
                return;
            }
            // Counted here and not when the watch ends, so a hint dropped by the tests above does
            // not use up one of the two.
            SetSubstep(Substep() + 1);
            BringIntoView(WorkArea());
            // When the speech is over, the next watch begins, or the step ends: a substep of 1
            // watches again, a substep of 2 is done.
            companion.ShowSmallTimed(CompanionAnchor::MidRight, SpeechTerm(), VEXIL_SHOW_TIME,
                                     [this] { WatchOrEnd(); });
        });
    }
};

// Supplies the link and the text; the watching, counting and ending are left to the base class.
// The substep belongs to this step, so hints about the deliverers do not count against it.
class HelpWithElevatorBottleneckTutorialStep final : public HelpWithWorkAreaTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::HelpWithElevatorBottleneck; }
    BaseWorkArea& WorkArea() const override { return *Mission().ElevatorWorkArea(); }
    std::string_view SpeechTerm() const override { return "Main/tutorial_help_with_elevator_bottleneck_01"; }
};

class HelpWithDelivererBottleneckTutorialStep final : public HelpWithWorkAreaTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::HelpWithDelivererBottleneck; }
    BaseWorkArea& WorkArea() const override { return *Mission().DelivererWorkArea(); }
    std::string_view SpeechTerm() const override { return "Main/tutorial_help_with_deliverer_bottleneck_01"; }
};

ENGINE_REGISTER(HelpWithCoreLoopTutorialStep);
ENGINE_REGISTER(HelpWithBottleneckTutorialStep);
ENGINE_REGISTER(HelpWithElevatorBottleneckTutorialStep);
ENGINE_REGISTER(HelpWithDelivererBottleneckTutorialStep);
