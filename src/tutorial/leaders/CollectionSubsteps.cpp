#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"
#include "foundation/routines/ComponentExtensions.h"
#include "inventory/Inventory.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerCatalog.h"
#include "leaders/SuperWorkerManager.h"
#include "leaders/collection/CollectionCenterTab.h"
#include "leaders/collection/CollectionCenterUI.h"
#include "leaders/collection/WorkerCardCollectionUI.h"
#include "leaders/collection/WorkerCollectionCard.h"
#include "leaders/collection/WorkerCollectionCardStates.h"
#include "leaders/detail/UpgradeSuperWorkerUI.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/leaders/BaseLeaderObtainedSubstep.h"

using namespace Stage;

/// A substep inside the collection, about one leader's card. Without such a leader it ends at once.
class CollectionSubstep : public BaseLeaderObtainedSubstep {
protected:
    virtual const SuperWorkerView* ChooseLeader() { return UnlockedLeader(); }
    virtual Engine::Routine Guide(std::string leaderId) = 0;

    static CollectionCenterUI& Collection() { return CollectionCenterUI::Current(); }

    /// Null while there is none.
    static const SuperWorkerView* UnlockedLeader() {
        const auto& leaders = Session().CollectionCenter()->AllWorkers();
        const auto found = std::ranges::find_if(leaders, &SuperWorkerView::IsUnlocked);
        return found == leaders.end() ? nullptr : &*found;
    }

    /// Leaves the leader's card unfolded, by the player's tap or not, and keeps it so.
    Engine::Routine Unfold(std::string leaderId, bool byPlayer) {
        // The list makes its cards on its first frame, and lays them out at that frame's end.
        co_await Engine::Until([&] { return Collection().CardCollectionUI()->CardOf(leaderId) != nullptr; });
        co_await Engine::NextFrame();
        card = Collection().CardCollectionUI()->CardOf(leaderId);
        if (!Engine::ScreenSurvey::VisibleArea(card->Object())) {
            Collection().ScrollTo(card->Get<Engine::RectTransform>());
        }
        if (byPlayer) {
            tutorialHand->InsistOn(*card);
        } else if (!card->IsCurrentStateSelected()) {
            card->SelectCard();
        }
        co_await Engine::Until([this] { return card->IsCurrentStateSelected(); });
        WorkerCollectionCardState::SelectionLocked = true;
    }

    template <class State>
    State& UnfoldedCard() const {
        return *card->CurrentState().As<State>();
    }

private:
    void OnSubstepStart() final {
        if (const SuperWorkerView* leader = ChooseLeader()) {
            DisableButtons();
            StartRoutine(Guide(leader->Id()));
        } else {
            End();
        }
    }

    Engine::Ref<WorkerCollectionCard> card;
};

/// Has the player unlock the first leader, with any cards that are missing thrown in.
class UnlockLeaderSubstep final : public CollectionSubstep {
    static constexpr const char* FirstLeader = "super_worker_01";
    static constexpr float CelebrationLingers = 4;

    const SuperWorkerView* ChooseLeader() override {
        if (UnlockedLeader()) {
            return nullptr;
        }
        const SuperWorkerView& leader = Session().CollectionCenter()->GetSuperWorkerInfo(FirstLeader);
        if (const int missing = leader.GoalCardAmount() - leader.CurrentCardAmount(); missing > 0) {
            Inventory::Current().Add(SuperWorkerCatalog::Instance().FindSuperWorker(FirstLeader), missing);
        }
        return &leader;
    }

    Engine::Routine Guide(std::string leaderId) override {
        co_await Unfold(leaderId, true);
        tutorialHand->InsistOn(*UnfoldedCard<WorkerCollectionCardStateLockedSelected>().UnlockButton());

        const Engine::Ref<UpgradeSuperWorkerUI> celebration = Collection().UpgradeSuperWorkerUI();
        listen.Once(celebration->OnStart, [this] { tutorialHand->Hide(); });
        listen.Once(celebration->OnAnimationEnd, [this, celebration] {
            ComponentExtensions::DelayCall(*this, CelebrationLingers, [celebration] { celebration->Hide(); });
        });
        listen.Once(celebration->OnEnd, [this] { SayAndEnd("Main/tutorial_new_leader_unlocked_03"); });
    }
};

/// Has the player put the new leader in charge of the hangar, and go back there.
class AssignLeaderSubstep final : public CollectionSubstep {
    Engine::Routine Guide(std::string leaderId) override {
        co_await Unfold(leaderId, false);
        tutorialHand->InsistOn(*UnfoldedCard<IInfoBrowsableSelectedCardState>().ContextualButton());
        listen.Once(Session().SuperWorkerManager().OnSuperWorkerChanged, [this] { LeadBackToHangar(); });
    }

    void LeadBackToHangar() {
        SetAsEnded();
        Tabs().CollectionCenterButton()->SetLocked(false);
        tutorialHand->InsistOn(*Tabs().CollectionCenterButton());
        Camera().MoveToBot();
        listen.Once(Session().CollectionCenter()->OnCollectionClose, [this] {
            tutorialHand->Hide();
            SayAndEnd("Main/tutorial_new_leader_unlocked_04");
        });
    }
};

/// Has the player open a leader's details, where the upgrades are.
class UpgradeLeaderSubstep final : public CollectionSubstep {
    Engine::Routine Guide(std::string leaderId) override {
        co_await Unfold(leaderId, true);
        // The card shows one of the two, by whether there are cards for the next level.
        const auto& state = UnfoldedCard<IInfoBrowsableSelectedCardState>();
        Engine::Button& button = *(state.InfoButton()->IsActiveSelf() ? state.InfoButton() : state.UpgradeButton());
        tutorialHand->InsistOn(button);
        listen.Once(button.OnClick, [this] {
            tutorialHand->Hide();
            SetAsEnded();
            SayAndEnd("Main/tutorial_upgrade_leader_02");
        });
    }
};

ENGINE_REGISTER(UnlockLeaderSubstep);
ENGINE_REGISTER(AssignLeaderSubstep);
ENGINE_REGISTER(UpgradeLeaderSubstep);
