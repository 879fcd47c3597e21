/*
 * Joins the roulette's logic to its wheel, buttons and info box. A pick from the roulette goes to
 * the spinner; when the wheel stops, the prize joins the info box's summary and its sector blinks.
 * The prizes wait there until the screen closes or LeaveBeforeSave steps in, and PayPrizes then
 * hands them over together. Changes to ads, connection, pause or cooldown lead back to
 * EvaluateState, which brings the parts in line with the current state.
 */
#include "boosts/roulette/screens/BoostRouletteUI.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "boosts/roulette/BoostRoulette.h"
#include "boosts/roulette/screens/BoostRouletteButtons.h"
#include "boosts/roulette/screens/BoostRouletteSpinnerUI.h"
#include "boosts/roulette/screens/BoostRouletteUIEntryManager.h"
#include "boosts/roulette/screens/BoostRouletteUIInfoBox.h"
#include "engine/animation/Animator.h"
#include "foundation/routines/ComponentExtensions.h"
#include "foundation/text/TimeFormatter.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "store/ads/AdManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/popups/PopupManager.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(BoostRouletteUI);

namespace {

void ShowObjective(bool shown) {
    GameSession::Current()->PersistentUI()->ObjectiveManagerUI()->SetActive(shown);
}

} // namespace

void BoostRouletteUI::Describe(Engine::Fields& fields) {
    BaseBoostRouletteUI::Describe(fields);
    fields("entriesManager", entriesManager);
    fields("spinner", spinner);
    fields("buttonManager", buttonManager);
    fields("infoBox", infoBox);
    fields("boostParticles", boostParticles);
    fields("rouletteAnimator", rouletteAnimator);
}

bool BoostRouletteUI::Spinning() const {
    return spinner->Spinning();
}

void BoostRouletteUI::OnCreate() {
    BoostRoulette& roulette = BoostRoulette::Current();
    roulette.Initialize();
    roulette.OnSpin.Add(this, &BoostRouletteUI::Spin);

    buttonManager->Setup(*spinner, *entriesManager);
    buttonManager->OnClickSpin.Add(&roulette, &BoostRoulette::Spin);
    buttonManager->OnClickLeave.Add(this, &BoostRouletteUI::Close);
    // The tap changes no spin count, but it ends the wait for a tap, so the buttons are judged
    // again.
    spinner->OnTap.Add(this, [this] { buttonManager->EvaluateButtonState(); });
    spinner->OnSpinEnd.Add(this, &BoostRouletteUI::OnSpinEnd);
    entriesManager->OnEntryRemoved.Add(this, &BoostRouletteUI::EvaluateState);
}

void BoostRouletteUI::OnActivate() {
    BaseBoostRouletteUI::OnActivate();
    RebuildWheel();
    ComponentExtensions::DelayCallByFrames(*this, 1, [] { ShowObjective(false); });
    AddListeners();
}

void BoostRouletteUI::OnDeactivate() {
    RemoveListeners();
    const auto session = GameSession::Current();
    // Without a session there is no HUD to restore, and the spin is left as it is, since ending it
    // would call on the roulette.
    if (!session) {
        return;
    }
    if (!session->UniverseMap()->IsOpen()) {
        ShowObjective(true);
    }
    if (Spinning()) {
        // Raises OnSpinEnd, so a screen hidden during a spin still gets that prize into its
        // summary.
        spinner->EndSpin();
    }
}

void BoostRouletteUI::AddListeners() {
    AdManager::OnAvailabilityChanged.Add(this, &BoostRouletteUI::EvaluateState);
    ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.Add(this, &BoostRouletteUI::EvaluateState);
    ApplicationSession::OnPause.Add(this, &BoostRouletteUI::EvaluateState);
    BoostRoulette::Current().OnCooldownEnd.Add(this, &BoostRouletteUI::RebuildWheel);
}

void BoostRouletteUI::RemoveListeners() {
    AdManager::OnAvailabilityChanged.RemoveAll(this);
    ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.RemoveAll(this);
    ApplicationSession::OnPause.RemoveAll(this);
    // The roulette is asked for only while a game session exists; the other sources do not depend
    // on one here.
    if (GameSession::Current()) {
        BoostRoulette::Current().OnCooldownEnd.RemoveAll(this);
    }
}

void BoostRouletteUI::RebuildWheel() {
    entriesManager->Setup(BoostRoulette::Current().ActiveBalance());
    EvaluateState();
}

void BoostRouletteUI::EvaluateState() {
    if (!IsActiveInHierarchy()) {
        return;
    }
    // A turning wheel counts as working even with no spins left, so the last spin of a series does
    // not run on a machine that looks disabled.
    const bool isWorking = BoostRoulette::Current().AvailableSpins() > 0 || Spinning();
    rouletteAnimator->SetTrigger(isWorking ? "Working" : "Disabled");
    boostParticles->SetActive(isWorking);
    buttonManager->EvaluateButtonState();
    infoBox->EvaluateState(Spinning());
}

void BoostRouletteUI::Spin(const RouletteSlice& slice) {
    spinner->Spin(slice);
    EvaluateState();
}

void BoostRouletteUI::OnSpinEnd() {
    // A copy, because the spinner overwrites its own slice at the next Spin.
    const RouletteSlice won = spinner->ActiveBalance();
    try {
        BoostRoulette& roulette = BoostRoulette::Current();
        // Comes before the spin count is read below, so that the choice between closing up and
        // keeping the sector rests on the state after this spin.
        roulette.HandleSpinEnd();
        infoBox->Summary().Add(won->Prize());
        // The wheel closes up for the next spin. After the last one, the prize stays under the pointer.
        if (roulette.AvailableSpins() > 0) {
            entriesManager->AwardAndRemoveEntry(won, true);
        } else {
            entriesManager->AwardEntry(won);
        }
    } catch (const std::exception& error) {
        // The error goes no further, so EvaluateState below still runs and the buttons and info
        // box follow the end of the spin.
        Engine::Log::Error("Failed to end spin");
        Engine::Log::Exception(fmt::format("screen={}, slice={}", Object().Path(), won->sliceId), error);
    }
    EvaluateState();
}

void BoostRouletteUI::OnClosed() {
    const BoostRoulette& roulette = BoostRoulette::Current();
    // With a maximum of 3, the player is asked at 1 or 2 spins left. At 3 the series has not
    // begun, and at 0 it is over.
    const bool isInSeries = roulette.AvailableSpins() > 0 && roulette.AvailableSpins() != roulette.MaxSpins();
    // The exchange stands first so that it runs on each close: one confirmation serves for one
    // close and does not carry over to the next.
    if (std::exchange(isLeavingConfirmed, false) || !isInSeries) {
        FinishClosing();
    } else {
        AskToLeave();
    }
}

void BoostRouletteUI::AskToLeave() {
    const BoostRoulette& roulette = BoostRoulette::Current();
    const auto leave = Engine::WhileAlive(this, [this] {
        // Set before the close, so that OnClosed does not ask the same question again.
        isLeavingConfirmed = true;
        SilentClose();
    });
    PopupManager::DisplayConfirmation(
        leaveTitle, leaveDescription.Format(roulette.AvailableSpins(), TimeFormatter::Format(roulette.Cooldown())),
        leave, nullptr, cancel, confirm);
}

void BoostRouletteUI::FinishClosing() {
    PayPrizes();
    BaseBoostRouletteUI::OnClosed();
}

void BoostRouletteUI::PayPrizes() {
    // A wheel still turning stops where it was going to, and its prize is paid with the others.
    if (Spinning()) {
        spinner->EndSpin();
    }
    // The prizes are taken out before the summary is cleared, and the summary is cleared before
    // they are handed over. A later call, such as the close that follows LeaveBeforeSave, then
    // finds an empty summary and cannot pay them twice.
    const auto prizes = infoBox->Summary().RetrieveCollectedRewards();
    infoBox->Summary().Clear();
    BoostRoulette::Current().OnLeaveRoulette(prizes);
}

void BoostRouletteUI::LeaveBeforeSave() {
    if (!IsOpen() || !(Spinning() || infoBox->Summary().HasAnyPrize())) {
        return;
    }
    // The rest begins as the last spin stops. Until then a pause or an autosave lets the series go on; a game that ends
    // takes its spins with it.
    const bool rests = BoostRoulette::Current().AvailableSpins() <= 0 && !Spinning();
    if (!rests && !ApplicationSession::IsQuitting()) {
        return;
    }
    // Paid here rather than left to the close, so that the prizes are with the roulette before
    // this call returns.
    PayPrizes();
    isLeavingConfirmed = true;
    SilentClose();
}
