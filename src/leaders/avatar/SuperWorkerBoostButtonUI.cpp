/*
 * Keeps the boost button in step with the boost manager of the hangar's present leader. Setup
 * moves the subscriptions to a new leader, and each boost event then leads to EvaluateButtonState,
 * which picks the ready, running or cooldown look. Every look goes through ShowState, which hides
 * the text and stops the countdown, so CountDownTo has to come after it. OnClick changes no look
 * itself but leaves that to the boost events.
 */
#include "leaders/avatar/SuperWorkerBoostButtonUI.h"

#include "app/SpaceCenterSession.h"
#include "engine/text/Label.h"
#include "engine/text/TextStyle.h"
#include "foundation/text/TimeFormatter.h"
#include "leaders/SuperWorker.h"
#include "leaders/avatar/SuperWorkerActor.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/widgets/ButtonBehaviourUI.h"
#include "ui/world/WorldAnchor.h"

ENGINE_REGISTER(SuperWorkerBoostButtonUI);

void SuperWorkerBoostButtonUI::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) {
        // Called directly, because EvaluateButtonState returns at once while `interactable` is
        // false.
        ShowCooldown();
    }
}

void SuperWorkerBoostButtonUI::Describe(Engine::Fields& fields) {
    fields("activateBoostButton", activateBoostButton);
    fields("activateBoostAnchor", activateBoostAnchor);
    fields("statusText", statusText);
    fields("onState", onState);
    fields("offState", offState);
    fields("readyState", readyState);
    fields("glow", glow);
    fields("cooldownFontMaterial", cooldownFontMaterial);
    fields("activeFontMaterial", activeFontMaterial);
}

void SuperWorkerBoostButtonUI::OnCreate() {
    SpaceCenterSession& hangar = *SpaceCenterSession::Current();
    activateBoostButton->OnClick.Add(this, &SuperWorkerBoostButtonUI::OnClick);
    activateBoostAnchor->SetPivot(hangar.SuperWorkerActor()->BoostPivot());
    // The anchor's own offset is kept only on ultra-wide screens.
    if (!hangar.CameraManager()->AspectRatioCameraOffset()->IsUltraWide()) {
        activateBoostAnchor->SetOffset(Engine::Vec3(0));
    }
    hangar.OnSuperWorkerChanged.Add(this, &SuperWorkerBoostButtonUI::Setup);
    Setup(hangar.SuperWorker());
}

void SuperWorkerBoostButtonUI::Setup(SuperWorker& leader) {
    // `superWorker` still names the previous leader in this loop, and is null the first time.
    // Removing before adding keeps a repeated call with the same leader from subscribing twice.
    for (const auto event : {&SuperWorkerBoostManager::OnBoostStart, &SuperWorkerBoostManager::OnBoostEnd,
                             &SuperWorkerBoostManager::OnCooldownEnd}) {
        if (superWorker) {
            (superWorker->BoostManager().*event).RemoveAll(this);
        }
        (leader.BoostManager().*event).Add(this, &SuperWorkerBoostButtonUI::EvaluateButtonState);
    }
    superWorker = leader;
    // Has to precede the evaluation, which skips an inactive button.
    SetActive(!leader.IsDefault());
    EvaluateButtonState();
}

void SuperWorkerBoostButtonUI::EvaluateButtonState() {
    // What an inactive button misses is made up for by OnActivate, which evaluates again.
    if (!interactable || !IsActiveAndEnabled()) {
        return;
    }
    const SuperWorkerBoostManager& timer = superWorker->BoostManager();
    if (timer.BoostAvailable()) {
        ShowState(*readyState);
    } else if (timer.BoostActive()) {
        ShowState(*onState);
        CountDownTo(&SuperWorkerBoostManager::BoostEndTime, activeFontMaterial);
    } else {
        ShowCooldown();
    }
}

void SuperWorkerBoostButtonUI::ShowState(Engine::SceneObject& state) {
    for (const auto& look : {readyState, onState, offState}) {
        look->SetActive(look == &state);
    }
    activateBoostButton->SetInteractable(offState != &state);
    statusText->SetActive(false);
    timerRoutine.Stop();
}

void SuperWorkerBoostButtonUI::ShowCooldown() {
    ShowState(*offState);
    // SetInteractable can lead here while a boost is ready; there is no cooldown to count then, so
    // the look stays without text.
    if (timerRoutine.CanStart() && !superWorker->BoostManager().BoostAvailable()) {
        CountDownTo(&SuperWorkerBoostManager::CooldownEndTime, cooldownFontMaterial);
    }
}

void SuperWorkerBoostButtonUI::CountDownTo(Engine::DateTime (SuperWorkerBoostManager::*end)() const,
                                           const Engine::TextStyle* style) {
    statusText->SetActive(true);
    statusText->SetStyle(style);
    // Reads the end time from whichever leader is current when it is called, instead of fixing it
    // at the start.
    const auto time = [this, end] { return (superWorker->BoostManager().*end)(); };
    timerRoutine.Start(SuperWorkerBoostManager::WaitUntil(time, [this](double secondsLeft) {
        // The clamp keeps a late tick from showing negative time: -0.3 seconds becomes 0.
        statusText->SetText(TimeFormatter::FormatSingleUnit(std::max(secondsLeft, 0.0)));
    }));
}

void SuperWorkerBoostButtonUI::OnClick() {
    if (interactable) {
        superWorker->BoostManager().TriggerBoost();
        PlaySound(&SoundEffectsManager::BoostButton);
    }
}
