#pragma once

#include "boosts/roulette/BoostRouletteSettings.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "ui/localization/LocalizedText.h"

namespace Engine {
class Animator;
}
class BoostRouletteButtonUIManager;
class BoostRouletteSpinnerUI;
class BoostRouletteUIEntryManager;
class BoostRouletteUIInfoBox;

/// The roulette's screen. It shows each pick on the wheel, collects the prizes, and hands them to the roulette when the
/// player leaves. Leaving in the middle of a series is asked about first.
class BoostRouletteUI final : public BaseBoostRouletteUI {
public:
    bool Spinning() const override;
    void LeaveBeforeSave() override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClosed() override;

    void AddListeners();
    void RemoveListeners();
    void RebuildWheel();
    void EvaluateState();
    void Spin(const RouletteSlice& slice);
    void OnSpinEnd();
    void AskToLeave();
    void FinishClosing();
    void PayPrizes();

    Engine::Ref<BoostRouletteUIEntryManager> entriesManager;
    Engine::Ref<BoostRouletteSpinnerUI> spinner;
    Engine::Ref<BoostRouletteButtonUIManager> buttonManager;
    Engine::Ref<BoostRouletteUIInfoBox> infoBox;
    /// These two make the machine look alive while it has spins to give.
    Engine::Ref<Engine::SceneObject> boostParticles;
    Engine::Ref<Engine::Animator> rouletteAnimator;

    LocalizedText leaveTitle{"Main/gear_leave_confirmation_title"};
    LocalizedText leaveDescription{"Main/gear_leave_confirmation_description"};
    LocalizedText confirm{"Main/gear_spin"};
    LocalizedText cancel{"Main/gear_leave"};
    bool isLeavingConfirmed = false;
};
