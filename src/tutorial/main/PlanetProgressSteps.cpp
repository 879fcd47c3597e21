/*
 * Plays the two map cinematics that take the player's eye from Earth to the Moon, one after the
 * first launch and one when enough rockets have flown. Both put the map into cinematic mode, fly
 * the small rocket from the shared base class and go on from a spoken line. The first step
 * replaces the launch results and ends when the player closes the map. The second waits for the
 * results to be collected, saves its progress, and keeps the hand on the way to the Moon until a
 * space center has been initialized. Their leave handlers undo what the cinematics switched off.
 */
#include "boosts/roulette/screens/RouletteNotificationBadge.h"
#include "engine/animation/Animator.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/opening/LootBoxManager.h"
#include "missions/EndGameModel.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "missions/results/EndGameUI.h"
#include "rewards/idle/IdleRewardUI.h"
#include "rewards/random/RandomRewardManager.h"
#include "services/analytics/AnalyticsSources.h"
#include "services/review/ReviewManager.h"
#include "store/offers/OfferBadgeManager.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/effects/AnimatorExtensions.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/PlanetEffects.h"
#include "universe/UniverseCameraDrag.h"
#include "universe/screens/HangarUI.h"
#include "universe/screens/UniverseMapTab.h"
#include "universe/screens/UniverseUI.h"

using namespace Stage;

/// A step that shows on the universe map how far the rockets have come.
class PlanetProgressTutorialStep : public SpaceCenterTutorialStep {
protected:
    static constexpr HangarId Earth = HangarId::FirstHangar;
    static constexpr HangarId Moon{0, 1};
    static constexpr float Beat = 1;

    static HangarUI& MarkerOf(HangarId hangar) { return *Map().UniverseUI()->GetHangarUI(hangar); }

    /// Its clip starts from Earth.
    Engine::Routine FlyTinyRocket() {
        // Placed before it is switched on, so that it does not show up for a moment where it was
        // last left.
        tinyRocket->Object().SetPosition(Map().Galaxy()->GetPlanet(Earth).Position());
        tinyRocket->SetActive(true);
        PlaySound(&SoundEffectsManager::TinyRocket);
        // Waits for exactly the length of the clip, so a caller that awaits this routine goes on
        // when the flight is over.
        co_await Engine::Seconds(AnimatorExtensions::GetClipDuration(*tinyRocket, 0));
    }

    Engine::Ref<Engine::Animator> tinyRocket;
    Engine::Ref<TutorialHand> tutorialHand;

private:
    void Describe(Engine::Fields& fields) override {
        fields("tinyRocket", tinyRocket);
        fields("tutorialHand", tutorialHand);
    }
};

/// In place of the first launch's results: the clouds part, and there is the Moon.
class FirstPlanetProgressTutorialStep final : public PlanetProgressTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::FirstPlanetProgress; }

    void OnStartInSpaceCenter() override {
        HoldCompanion();
        ShowOnly({HudPart::SoftCurrency, HudPart::HardCurrency});
        // The minigame may already be gone, after a restart for instance. Its end would then never
        // be announced, so the handler is called directly.
        if (const auto minigame = Mission().Minigame()) {
            listen.Once(minigame->OnMinigameEnd, [this] { OnMinigameEnd(); });
        } else {
            OnMinigameEnd();
        }
    }

    void OnMinigameEnd() {
        Session().EndGameModel() = {};
        Session().EndGameUI()->SetActive(false);
        // After a restart the mission has moved on by itself, and ending another would count the launch twice.
        if (IsAt(ObjectiveStateEnum::MissionEndObjectiveState)) {
            Mission().EndMission();
        }
        SetBackKeyEnabled(false);
        // The cinematic is handed over as a callback because it uses the galaxy from its first
        // line, and the galaxy is there only once the map is.
        OnUniverseMap([this] { StartRoutine(Cinematic()); });
        Hangar().CameraManager()->SetRocketUICameraEnabled(false);
        HangarScreen().SetActive(false);
        Hud().SetActive(false);
    }

    Engine::Routine Cinematic() {
        Planet& earth = Map().Galaxy()->GetPlanet(Earth);
        // Neither a tap on Earth nor a drag of the camera may interrupt the scene. LeadBackToEarth
        // makes Earth respond again when it is time to return.
        earth.SetInteractable(false);
        Map().CameraDrag()->SetEnabled(false);
        co_await Map().UniverseUI()->SetCinematicModeRoutine(true);
        co_await Engine::Seconds(Beat);
        // Awaited, so that the rocket takes off only after the clouds have parted.
        co_await Map().Galaxy()->TutorialNebula()->Unlock();
        co_await FlyTinyRocket();
        Say("Main/tutorial_first_planet_progress_01", [this] { StartRoutine(LeadBackToEarth()); });
    }

    Engine::Routine LeadBackToEarth() {
        // Set before the wait below, so that a map closed while cinematic mode is still fading out
        // ends the step all the same.
        listen.Once(Map().OnUniverseMapClose, [this] { End(); });
        co_await Map().UniverseUI()->SetCinematicModeRoutine(false);
        ShowOnly({HudPart::SoftCurrency, HudPart::HardCurrency});
        Map().Galaxy()->GetPlanet(Earth).SetInteractable(true);
        tutorialHand->PointAt(MarkerOf(Earth));
    }

    void OnLeave() override {
        // A remote skip may have cut the cinematic short.
        if (Map().IsOpen()) {
            // Started on the session and not with StartRoutine, so that it does not depend on the
            // step that is being left.
            Session().StartCoroutine(Map().UniverseUI()->SetCinematicModeRoutine(false));
            Map().Galaxy()->GetPlanet(Earth).SetInteractable(true);
        }
        Hud().SetActive(true);
        Show({HudPart::CommandTable});
        EnableCommandTableTabs();
    }
};

/// The last main step: after the fourth launch it leads to the Moon, which the player is given the coins for.
class NewPlanetUnlockTutorialStep final : public PlanetProgressTutorialStep {
    enum Progress { BEFORE_SMALL_ROCKET, AFTER_SMALL_ROCKET };

    TutorialStepId StepId() const override { return TutorialStepId::NewPlanetUnlock; }

    void End() override {
        // The base class ends the step first, so the request for a review comes after the tutorial
        // and not in the middle of it.
        PlanetProgressTutorialStep::End();
        Session().ReviewManager().ForceShowReviewPopup(AskForReviewSource::Tutorial);
    }

    void OnStartInSpaceCenter() override {
        // Results that were left uncollected come up again after a restart, and the map must wait for them.
        if (Substep() == BEFORE_SMALL_ROCKET || (Substep() == AFTER_SMALL_ROCKET && AreResultsPending())) {
            // Stays subscribed because OnPrizeDisplayComplete turns away results that come too
            // early, and must then hear those of a later launch.
            listen.On(Session().EndGameUI()->OnPrizeDisplayComplete, [this] { OnPrizeDisplayComplete(); });
        } else if (Substep() == AFTER_SMALL_ROCKET) {
            HoldCompanion();
            // The results are already collected, so the cinematic is not played again and the step
            // goes straight to guiding the player to the Moon.
            OnUniverseMap([this] { WaitForUnlock(); });
        } else {
            End();
        }
    }

    void OnPrizeDisplayComplete() {
        // With earlier steps skipped, these may be the results of a launch that does not reach the Moon yet.
        const int launches = RocketsLaunched() + (IsAt(ObjectiveStateEnum::MissionEndObjectiveState) ? 1 : 0);
        // A mission in its end state has a launch that is not counted yet, hence the extra one. If
        // 4 are needed, 3 counted plus the pending one go on, while 2 plus one make 3 and return
        // with the listener still in place.
        if (launches < MoonBalance().RocketsToUnlock()) {
            return;
        }
        // Drops the subscription from the start, so that this part runs once. It must come before
        // the listeners below, which it would otherwise remove as well.
        listen.Stop();
        HoldCompanion([](TutorialCompanion& companion) {
            companion.ShowSmall(CompanionAnchor::TopLeft, "Main/tutorial_new_planet_unlock_01", {}, true);
        });
        EnsureMoonIsAffordable();
        // Saved while the results are still open. A restart from here therefore also checks
        // whether they are pending: if so it waits for them again, and if not it opens the map.
        SetSubstep(AFTER_SMALL_ROCKET);
        listen.Once(LootBoxManager::OnSceneStart, [this] { HideCompanion(); });
        AfterResults([this] { StartRoutine(LeadToMap()); });
    }

    Engine::Routine LeadToMap() {
        DisableCommandTableTabs();
        // An absence during the results has left its popup waiting, which would close a map opened over it.
        co_await Engine::Until([] { return !Hud().IdleRewardUI()->HoldsReward(); });
        OnUniverseMap([this] { StartRoutine(Cinematic()); });
    }

    static const HangarBalance& MoonBalance() { return *BalanceDatabase::Instance().GetHangarBalance(Moon); }

    static void EnsureMoonIsAffordable() {
        // Called before the first visit to the map and again at each opening, because the player
        // may have spent coins in the hangar in between. Nothing is given if the move to the Moon
        // is possible already.
        if (!Session().CanTransitionToHangar(Moon)) {
            TopUpCoinsTo(MoonBalance().UnlockCost());
        }
    }

    /// Everything that could lead the player away from the Moon.
    static void SetDistractionsEnabled(bool enabled) {
        Hud().RouletteNotificationBadge()->SetActive(enabled);
        Hud().OfferBadgeManager()->SetBadgesActive(enabled);
        Session().RandomRewardManager()->SetActorsEnabled(enabled);
        // The galaxy can be missing, since OnLeave also comes through here and the step may be
        // left before the map was ever opened. The badges and the random rewards are switched
        // either way.
        if (const auto galaxy = Map().Galaxy()) {
            galaxy->GetPlanet(Earth).SetInteractable(enabled);
            Map().CameraDrag()->SetEnabled(enabled);
            MarkerOf(Earth).SetActive(enabled);
        }
    }

    Engine::Routine Cinematic() {
        SetDistractionsEnabled(false);
        // Puts the clouds straight into their unlocked state; the slow parting belongs to the
        // first launch's cinematic and is not repeated.
        Map().Galaxy()->TutorialNebula()->EvaluateState(HangarState::Unlocked);
        co_await Map().UniverseUI()->SetCinematicModeRoutine(true);
        co_await Engine::Seconds(Beat);
        co_await FlyTinyRocket();
        co_await Engine::Seconds(Beat);
        co_await Map().UniverseUI()->SetCinematicModeRoutine(false);
        Say("Main/tutorial_new_planet_unlock_02", [this] { WaitForUnlock(); });
    }

    void WaitForUnlock() {
        // The map may be open or closed at this point, as a speech has just run or the game has
        // restarted. The current state is handled first, and the two listeners then follow each
        // change.
        ShowTheWay(Map().IsOpen());
        listen.On(Map().OnUniverseMapOpen, [this] { ShowTheWay(true); });
        listen.On(Map().OnUniverseMapClose, [this] { ShowTheWay(false); });
        listen.Once(Map().Galaxy()->OnCinematicStart, [this] { tutorialHand->Hide(); });
        // The hand was hidden for the unlocking and returns to the Moon only after the third line,
        // now to invite the player in.
        listen.Once(Map().Galaxy()->OnCinematicEnd, [this] {
            SetDistractionsEnabled(false);
            Say("Main/tutorial_new_planet_unlock_03", [this] { PointAtMoon(); });
        });
        // The step ends on arrival in a space center, not when the map closes. Closing the map
        // without travelling only leads to ShowTheWay(false).
        listen.Once(Session().OnSpaceCenterInitialized, [this] { End(); });
    }

    /// Whatever closes the map, the player must be able to come back.
    void ShowTheWay(bool isOnMap) {
        if (isOnMap) {
            EnsureMoonIsAffordable();
            DisableCommandTableTabs();
            PointAtMoon();
        } else {
            // The tabs have to come back first, as the map button that the hand points at is one
            // of them.
            EnableCommandTableTabs();
            tutorialHand->PointAt(*Tabs().UniverseMapButton());
        }
    }

    void PointAtMoon() {
        SetDistractionsEnabled(false);
        tutorialHand->PointAt(MarkerOf(Moon));
    }

    void OnLeave() override {
        // Gives back everything that PointAtMoon and the cinematic took away, Earth's marker
        // included, even if the Moon was never reached.
        SetDistractionsEnabled(true);
        EnableCommandTableTabs();
    }
};

ENGINE_REGISTER(FirstPlanetProgressTutorialStep);
ENGINE_REGISTER(NewPlanetUnlockTutorialStep);
