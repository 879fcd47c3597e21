#include "boosts/batteries/screens/IncomeBoostFloor.h"
#include "boosts/batteries/screens/IncomeBoostUIInventory.h"
#include "boosts/batteries/screens/IncomeBoostUIPopup.h"
#include "gamedata/Settings.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/Inventory.h"
#include "inventory/opening/LootBoxManager.h"
#include "missions/results/EndGameUI.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "ui/stack/CloseButton.h"
#include "ui/widgets/ButtonBehaviourUI.h"

using namespace Stage;

/// Cheers the player on at the third launch's results, and ends as their loot box opens.
class OneMoreLaunchTutorialStep final : public SpaceCenterTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::OneMoreLaunch; }
    int RequiredRockets() const override { return Settings::TutorialSettings::ONE_MORE_ROCKET_STEP_ROCKETS_LAUNCHED; }
    /// The next step counts on starting over the loot box, so a skip only takes the bubble away.
    void OnSkipInSpaceCenter() override {}

    void OnStartInSpaceCenter() override {
        // The leader's step has done this unless it was skipped, and the tutorial's tables do not reach the Moon.
        BalanceDatabase::Initialize(BalanceDatabase::GenerateDefault());
        listen.Once(Session().EndGameUI()->OnPrizeDisplayComplete, [this] {
            if (!Skipped()) {
                HoldCompanion([](TutorialCompanion& companion) {
                    companion.ShowSmall(CompanionAnchor::TopLeft, "Main/tutorial_one_more_launch_01", {}, true);
                });
            }
            SetAsEnded();
            listen.Once(LootBoxManager::OnSceneStart, [this] { End(); });
        });
    }
};

/// Explains the battery in the third launch's loot box, and lets the player do nothing else until one is plugged in.
class UseBatteryTutorialStep final : public SpaceCenterTutorialStep {
    enum Progress { AFTER_LAUNCH_SUBSTEP, AFTER_REWARD_SUBSTEP };

    TutorialStepId StepId() const override { return TutorialStepId::UseBattery; }
    void Describe(Engine::Fields& fields) override { fields("tutorialHand", tutorialHand); }
    void OnRemove() override { BatteryCollectionEntryUI::ShowConfirmationUI = true; }

    static IncomeBoostUIPopup& Popup() { return *Hud().IncomeBoostUIPopup(); }

    void OnStartInSpaceCenter() override {
        if (Substep() != AFTER_LAUNCH_SUBSTEP && Substep() != AFTER_REWARD_SUBSTEP) {
            End();
            return;
        }
        SetSubstep(AFTER_REWARD_SUBSTEP);
        HoldCompanion();
        DisableCommandTableTabs();
        // Not by the substep: a restart may come before or after the results were collected, whatever it says.
        if (Session().EndGameUI()->IsOpen()) {
            listen.Once(LootBoxManager::OnPrizeOverview, [this] { SayOverLootBox("Main/tutorial_use_battery_01"); });
            AfterResults([this] { PointAtBatteryFloor(); });
        } else {
            PointAtBatteryFloor();
        }
    }

    void PointAtBatteryFloor() {
        DisableCommandTableTabs();
        IncomeBoostFloor& boostFloor = *HangarScreen().IncomeBoostFloor();
        boostFloor.Setup();
        tutorialHand->InsistOn(boostFloor);
        listen.Once(boostFloor.OnClick, [this] { PointAtBattery(); });
        BatteryCollectionEntryUI::ShowConfirmationUI = false;

        HoldCameraAtTop();
        listen.On(Map().OnUniverseMapOpen, [] { Map().Close(); });
        listen.On(Map().OnUniverseMapClose, HoldCameraAtTop);
        HoldCompanion([](TutorialCompanion& companion) {
            companion.ShowSmall(CompanionAnchor::MidRight, "Main/tutorial_use_battery_02");
        });
    }

    static void HoldCameraAtTop() {
        Camera().SetEnabled(false);
        Camera().MoveToTop();
    }

    /// The floor has opened the popup by itself.
    void PointAtBattery() {
        HideCompanion();
        const auto battery = Popup().GetInChildren<BatteryCollectionEntryUI>();
        if (!battery) {
            End();
            return;
        }
        SetPopupLocked(true);
        tutorialHand->PointAt(*battery);
        listen.Once(Session().Player().Inventory().OnIncomeBoostConsumed, [this] { End(); });
        listen.Once(Popup().OnClose, [this] { End(); });
    }

    static void SetPopupLocked(bool isLocked) {
        Popup().InventoryBoosts()->ShopEntry()->Button()->SetInteractable(!isLocked);
        for (const auto& closer : Popup().GetAllInChildren<CloseButton>(Engine::Search::IncludeInactive)) {
            closer->SetEnabled(!isLocked);
        }
        Popup().CloseButton()->SetActive(!isLocked);
    }

    void OnLeave() override {
        SetPopupLocked(false);
        Camera().SetEnabled(true);
        // Left at the roof, the camera would keep the ground out of view for the rest of the mission.
        Mission().FrameWork();
        EnableCommandTableTabs();
    }

    Engine::Ref<TutorialHand> tutorialHand;
};

ENGINE_REGISTER(OneMoreLaunchTutorialStep);
ENGINE_REGISTER(UseBatteryTutorialStep);
