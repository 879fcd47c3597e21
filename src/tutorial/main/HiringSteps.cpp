/*
 * Teaches the production chain by having the player buy the deliverer, the elevator and the first
 * engineer platform, one step for each. The base class owns the flow: the start freezes the
 * hangar, sets up the benches and resumes at the saved substep, the purchase leads to a number of
 * watched work cycles, and the last cycle ends the step. The subclasses supply the area, its price
 * and the state of its benches, and wrap the start, unlock or leave handlers where they need more.
 * The elevator and the platform find their source bench stocked as if the link before them had
 * just worked.
 */
#include "app/ApplicationSession.h"
#include "gamedata/Settings.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/areas/WorkBench.h"
#include "production/screens/world/WorkAreaButtonStates.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/remote/RemoteSettings.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "ui/feedback/FeedbackManager.h"

using namespace Stage;

namespace {

int WorkCycleCount() {
    // At least 1, whatever the remote value says. With 0, Restock would leave a bench empty while
    // MakeWorkerWork still ran one cycle, and the worker would have nothing to carry.
    return std::max(1, RemoteSettings::Tutorial::TutorialWorkCycleCount.Value());
}

/// Leaves on a bench what its supplier would have brought in the cycles that the player has just watched.
void Restock(WorkBench& bench, const BaseWorkArea& supplier) {
    // Emptied first so that the load does not depend on what was there before. A capacity of 50
    // and 3 cycles give 150, and a restart gives 150 again, not 300.
    bench.EmptyCurrentLoad();
    bench.IncrementLoad(supplier.WorkAreaBalance().LoadCapacity() * WorkCycleCount());
}

} // namespace

/// Teaches one link of the production chain: the player buys its work area, and then watches it work a few cycles
/// while all else stands still.
class BuyWorkstationBaseTutorialStep : public SpaceCenterTutorialStep {
protected:
    // Asked for anew at each use and dereferenced at once, so the area must exist for as long as
    // the step runs. The elevator's step narrows the return type to reach calls that only an
    // elevator has.
    virtual BaseWorkArea& WorkArea() const = 0;
    virtual Number UnlockCost() const = 0;
    virtual void ResetWorkBench() = 0;

    /// The area's price is on the screen.
    virtual void UnlockWorkAreaStep() { PointAtPrice(); }

    // Reached from the purchase, or directly when the area turns out to be unlocked already. The
    // substep is saved before the work begins, so a restart goes back to the cycles and not to the
    // offer.
    virtual void OnWorkAreaUnlock() {
        SetSubstep(WORKER_WORK_SUBSTEP);
        unlockIndicator->Hide();
        MakeWorkerWork();
    }

    void OnStartInSpaceCenter() override {
        // LevelUpSilently in the platform upgrade step gives this level back.
        WorkArea().UpgradeFloor(-1);
        ShowOnly({HudPart::SoftCurrency});
        HangarScreen().SetWorkAreaActive(false);
        Camera().SetEnabled(false);
        SetWorking(false);
        // Comes before the switch because both the offer and a resumed work phase need the benches
        // in a known state.
        ResetWorkBench();
        switch (Substep()) {
        case HIRE_WORKER_SUBSTEP: return OfferWorkArea();
        case WORKER_WORK_SUBSTEP: return MakeWorkerWork();
        default: return End();
        }
    }

    void OnLeave() override {
        // A skip may have come before the purchase, and the later steps need the whole chain.
        WorkArea().Unlock();
        Element().UpgradeButton()->SetActive(false);
        Session().FeedbackManager()->SetParticlesActive(true);
    }

    void PointAtPrice() { unlockIndicator->PointAt(*Element().UpgradeButton()->ActiveState()); }

private:
    enum Progress { HIRE_WORKER_SUBSTEP, WORKER_WORK_SUBSTEP };

    void Describe(Engine::Fields& fields) override { fields("unlockIndicator", unlockIndicator); }
    WorkAreaUI& Element() const { return *HangarScreen().ElementOf(WorkArea()); }

    void OfferWorkArea() {
        // An area that is already unlocked cannot be bought again, so waiting for OnUnlock would
        // leave the step hanging. Its handler is called by hand instead.
        if (!WorkArea().IsLocked()) {
            OnWorkAreaUnlock();
            return;
        }
        WorkArea().OverrideUnlockCost(UnlockCost());
        // Has to follow the override, or the button could go on showing the former price. The cast
        // counts on the button being in its locked state, which the test above has made sure of.
        Element().UpgradeButton()->ActiveState().As<WorkAreaLockedStateUI>()->RefreshUnlockCost();
        Element().SetActive(true);
        listen.Once(WorkArea().OnUnlock, [this] { OnWorkAreaUnlock(); });
        UnlockWorkAreaStep();
    }

    void MakeWorkerWork() {
        Element().SetActive(false);
        // The count lives inside the listener and starts at 0 each time the work phase is entered.
        // With 3 cycles wanted, the first and second completions start another round and the third
        // ends the step.
        listen.On(WorkArea().OnWorkCycleCompleted, [this, cycles = 0]() mutable {
            if (++cycles >= WorkCycleCount()) {
                End();
            } else {
                WorkArea().MakeWorkersWork();
            }
        });
        // The hangar's own work is switched off, so the first cycle has to be set going by hand.
        // The listener is already in place by then and cannot miss its completion.
        WorkArea().MakeWorkersWork();
    }

    Engine::Ref<TutorialHand> unlockIndicator;
};

class HireDelivererTutorialStep final : public BuyWorkstationBaseTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::HireDeliverer; }
    BaseWorkArea& WorkArea() const override { return *Mission().DelivererWorkArea(); }
    Number UnlockCost() const override { return Settings::TutorialSettings::DELIVERER_FLOOR_COST; }
    // The deliverer is the first link and has no supplier to stand in for, so only the bench that
    // it fills is cleared.
    void ResetWorkBench() override { WorkArea().WorkBenchSink()->EmptyCurrentLoad(); }

    void UnlockWorkAreaStep() override {
        // Holds the hand back until the line has been said, where the base version points at once.
        Say("Main/tutorial_hire_deliverer_01", [this] { PointAtPrice(); });
    }
};

class HireElevatorTutorialStep final : public BuyWorkstationBaseTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::HireElevator; }
    ElevatorWorkArea& WorkArea() const override { return *Mission().ElevatorWorkArea(); }
    Number UnlockCost() const override { return Settings::TutorialSettings::ELEVATOR_FLOOR_COST; }

    void ResetWorkBench() override {
        // The benches are emptied before the source is stocked; the other way round, a source that
        // is among them would lose its load again.
        for (const auto& bench : WorkArea().Workbenches()) {
            bench->EmptyCurrentLoad();
        }
        Restock(*WorkArea().WorkBenchSource(), *Mission().DelivererWorkArea());
    }

    void OnStartInSpaceCenter() override {
        // The platform that it serves is only bought in the next step.
        WorkArea().SetDeliverToLockedPlatforms(true);
        // Comes after the permission is set, because on a restart in the work phase the base start
        // sends the elevator off straight away.
        BuyWorkstationBaseTutorialStep::OnStartInSpaceCenter();
    }

    void OnLeave() override {
        BuyWorkstationBaseTutorialStep::OnLeave();
        WorkArea().SetDeliverToLockedPlatforms(false);
    }
};

class HireEngineerTutorialStep final : public BuyWorkstationBaseTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::HireEngineer; }
    BaseWorkArea& WorkArea() const override { return *Mission().EngineerWorkAreas().at(0); }
    Number UnlockCost() const override { return Settings::TutorialSettings::PLATFORM_FLOOR_COST; }

    void ResetWorkBench() override {
        // Runs at each start, so cycles watched before a restart do not count towards the
        // objective on top of those still to come.
        Mission().ResetCurrentObjective();
        Restock(*WorkArea().WorkBenchSource(), *Mission().ElevatorWorkArea());
    }

    void OnStartInSpaceCenter() override {
        ShowWhereCoinsComeFrom();
        BuyWorkstationBaseTutorialStep::OnStartInSpaceCenter();
    }

    void OnWorkAreaUnlock() override {
        BuyWorkstationBaseTutorialStep::OnWorkAreaUnlock();
        // The last moment at which fetched tables can come into force without a price changing under the player.
        if (ApplicationSession::Firebase().RemoteConfig().FetchSuccessfulDuringThisSession()) {
            BalanceDatabase::Initialize(BalanceDatabase::GenerateTutorial());
            AnalyticsManager::TutorialABReady();
        }
    }
};

ENGINE_REGISTER(HireDelivererTutorialStep);
ENGINE_REGISTER(HireElevatorTutorialStep);
ENGINE_REGISTER(HireEngineerTutorialStep);
