#include "foundation/routines/Yielder.h"
#include "inventory/opening/LootBoxManager.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "leaders/avatar/SuperWorkerActor.h"
#include "leaders/avatar/SuperWorkerBoostButtonUI.h"
#include "leaders/avatar/SuperWorkerUI.h"
#include "missions/results/EndGameUI.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/leaders/BaseLeaderObtainedSubstep.h"

using namespace Stage;

namespace {

SuperWorkerActorContainer& Podium() {
    return *Hangar().SuperWorkerActor()->Container();
}

} // namespace

/// Speaks over the results and the loot box of the launch that brings the first leader's cards.
class EndGameUISubstep final : public BaseLeaderObtainedSubstep {
    void OnSubstepStart() override {
        const auto hasCards = [](const auto& leader) { return leader->CurrentCardAmount() > 0; };
        if (std::ranges::any_of(Session().SuperWorkerManager().AllSuperWorkers(), hasCards)) {
            End();
            return;
        }
        listen.Once(Session().EndGameUI()->OnPrizeDisplayComplete, [this] {
            Say("Main/tutorial_new_leader_unlocked_01");
            AfterResults([this] { End(); });
            listen.Once(LootBoxManager::OnPrizeOverview, [this] {
                SetAsEnded();
                SayOverLootBox("Main/tutorial_new_leader_unlocked_02");
            });
        });
    }

    void Cleanup() override {
        using enum HudPart;
        Show({SoftCurrency, HardCurrency, Objective, CommandTable, Settings});
    }
};

/// Has the player tap the leader's spot in the hangar, which opens the collection.
class ClickLeaderGhostSubstep final : public BaseLeaderObtainedSubstep {
    void OnSubstepStart() override {
        DisableButtons();
        Podium().SetActive(true);
        tutorialHand->InsistOn(Podium());
        listen.Once(Session().CollectionCenter()->OnCollectionOpen, [this] { End(); });
        StartRoutine(LowerCamera());
    }

    /// A new mission places its camera on its second frame.
    static Engine::Routine LowerCamera() {
        co_await WaitFrames(2);
        Camera().AnimateToPosition(Camera().Bounds()->SafeArea().Min(), false);
    }

    void Cleanup() override {
        Camera().StopAnimating();
        Camera().SetEnabled(true);
    }
};

/// Has the player start the leader's boost, which is cut short so that the tutorial can go on.
class BoostLeaderSubstep final : public BaseLeaderObtainedSubstep {
    static constexpr float BoostDuration = 15;

    static SuperWorkerBoostButtonUI& BoostButton() { return *HangarScreen().SuperWorkerUI()->BoostButtonUI(); }

    void OnSubstepStart() override {
        isOver = false;
        if (Hangar().SuperWorker().IsDefault() || !Hangar().SuperWorker().BoostManager().BoostAvailable()) {
            End();
            return;
        }
        DisableButtons();
        Camera().MoveToBot();
        Podium().SetInteractable(false);
        BoostButton().SetEnableGlow(true);
        tutorialHand->InsistOn(BoostButton());
        listen.Once(Session().SuperWorkerManager().OnSuperWorkerBoostStart, [this] { OnBoostStart(); });
    }

    void OnBoostStart() {
        Hangar().SuperWorker().BoostManager().SetRemainingDuration(BoostDuration);
        BoostButton().SetEnableGlow(false);
        tutorialHand->Hide();
        SetAsEnded();
        listen.Once(Session().SuperWorkerManager().OnSuperWorkerBoostEnd, [this] { AfterBoost(); });
        // The boost ends by the wall clock, and a clock set back would hold the locked buttons for hours.
        StartRoutine(AfterBoostsLength());
    }

    Engine::Routine AfterBoostsLength() {
        co_await Engine::Seconds(BoostDuration);
        AfterBoost();
    }

    void AfterBoost() {
        if (std::exchange(isOver, true)) {
            return;
        }
        listen.Stop();
        SayAndEnd("Main/tutorial_new_leader_unlocked_05");
    }

    void Cleanup() override {
        Podium().SetInteractable(true);
        BoostButton().SetEnableGlow(false);
    }

    bool isOver = false;
};

ENGINE_REGISTER(EndGameUISubstep);
ENGINE_REGISTER(ClickLeaderGhostSubstep);
ENGINE_REGISTER(BoostLeaderSubstep);
