/*
 * Keeps the roulette screen's two buttons in step with the wheel and the series of spins. The
 * manager gives both buttons the spinner and the entry manager, evaluates them together on
 * request, and passes their clicks on as events without acting on them. Setup must run before the
 * first evaluation, because the test for a busy wheel reads both references.
 */
#include "boosts/roulette/screens/BoostRouletteButtons.h"

#include "boosts/roulette/BoostRoulette.h"
#include "boosts/roulette/screens/BoostRouletteSpinnerUI.h"
#include "boosts/roulette/screens/BoostRouletteUIEntryManager.h"
#include "engine/text/Label.h"
#include "foundation/routines/Yielder.h"
#include "store/ads/AdButtonUI.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(BoostRouletteSpinButton);
ENGINE_REGISTER(BoostRouletteLeaveButton);
ENGINE_REGISTER(BoostRouletteButtonUIManager);

void IRouletteButton::Setup(BoostRouletteSpinnerUI& newSpinner, BoostRouletteUIEntryManager& newEntryManager) {
    spinner = newSpinner;
    entryManager = newEntryManager;
}

Engine::Ref<ButtonBehaviourUI> IRouletteButton::Button() const {
    return Get<ButtonBehaviourUI>();
}

bool IRouletteButton::IsWheelBusy() const {
    return spinner->Spinning() || !entryManager->ReadyToSpin();
}

bool IRouletteButton::IsWaitingForTap() const {
    return spinner->WaitingForTap();
}

void BoostRouletteSpinButton::Describe(Engine::Fields& fields) {
    fields("tapText", tapText);
}

void BoostRouletteSpinButton::EvaluateButtonState() {
    const BoostRoulette& roulette = BoostRoulette::Current();
    AdButtonUI& button = *Get<AdButtonUI>();
    // Drops a retry that is still waiting, since this pass decides afresh whether one is needed.
    retryRoutine.Stop();
    tapText->SetActive(IsWaitingForTap());
    // The count alone is not enough: with 0 spins left, a wheel that still turns needs this button
    // to stop it.
    SetActive(IsWheelBusy() || roulette.AvailableSpins() > 0);

    // A busy wheel comes before any offer, because the same button serves for both stopping and
    // spinning.
    if (IsWheelBusy()) {
        SetStopState(button);
    } else if (AdButtonUI::IsAvailable() || roulette.FreeSpinAvailable()) {
        SetAvailableState(button);
    } else {
        button.SetUnavailableState();
        // With neither a video nor a free spin at hand, the button looks again after half a
        // second, and each such look can start the next.
        if (retryRoutine.CanStart()) {
            retryRoutine.Start(EvaluateAgainSoon());
        }
    }
}

void BoostRouletteSpinButton::SetStopState(AdButtonUI& button) {
    button.SetNeutralState(IsWaitingForTap());
    button.SetButtonColor(ButtonColors::Red);
    button.Text()->SetText(tap.Value());
    // The stopping press locks the button before the finger lifts, so it never counts as a click for another spin.
    Button()->SetInteractable(IsWaitingForTap());
}

void BoostRouletteSpinButton::SetAvailableState(AdButtonUI& button) {
    // Free spins go first, so no video is offered while one is available.
    if (BoostRoulette::Current().FreeSpinAvailable()) {
        button.SetNeutralState(true);
        button.SetButtonColor(ButtonColors::Green);
        button.Text()->SetText(freeSpin.Value());
    } else {
        button.Setup(spin);
        button.SetAvailableState();
    }
}

Engine::Routine BoostRouletteSpinButton::EvaluateAgainSoon() {
    co_await Yielder::WaitHalfSecond;
    EvaluateButtonState();
}

void BoostRouletteLeaveButton::Describe(Engine::Fields& fields) {
    fields("text", text);
}

void BoostRouletteLeaveButton::EvaluateButtonState() {
    const BoostRoulette& roulette = BoostRoulette::Current();
    // The count equals the maximum until the first spin: with a maximum of 5, 5 left means plain
    // leaving and 4 left means collecting. During a cooldown the plain text shows whatever the
    // count.
    const bool isInSeries = !roulette.OnCooldown() && roulette.AvailableSpins() != roulette.MaxSpins();
    // Leaving has to wait until the wheel has stopped and the entry manager is ready again.
    Button()->SetInteractable(!IsWheelBusy());
    text->SetText((isInSeries ? collectAndLeave : leave).Value());
}

void BoostRouletteButtonUIManager::Describe(Engine::Fields& fields) {
    fields("spinButton", spinButton);
    fields("leaveButton", leaveButton);
}

void BoostRouletteButtonUIManager::OnCreate() {
    spinButton->Button()->OnClick.Add(this, [this] { OnClickSpin.Raise(); });
    leaveButton->Button()->OnClick.Add(this, [this] { OnClickLeave.Raise(); });
}

void BoostRouletteButtonUIManager::Setup(BoostRouletteSpinnerUI& spinner, BoostRouletteUIEntryManager& entryManager) {
    spinButton->Setup(spinner, entryManager);
    leaveButton->Setup(spinner, entryManager);
}

void BoostRouletteButtonUIManager::EvaluateButtonState() {
    spinButton->EvaluateButtonState();
    leaveButton->EvaluateButtonState();
}
