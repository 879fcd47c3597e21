/*
 * Shows a change of a counter as text and hides the object once the awaited clip is over. The
 * subclass chooses in AddListeners() what reports changes, and in ShouldShowNotification() whether
 * one is shown.
 */
#include "ui/feedback/BaseFloatingNotification.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "foundation/text/NumberFormatter.h"
#include "ui/effects/AnimatorExtensions.h"

void BaseFloatingNotification::Describe(Engine::Fields& fields) {
    fields("valueText", valueText);
}

void BaseFloatingNotification::OnStart() {
    AddListeners();
    SetActive(false);
}

void BaseFloatingNotification::ShowNotification(int delta) {
    if (ShouldShowNotification()) {
        // Zero gets no plus sign.
        valueText->SetText((delta > 0 ? "+" : "") + NumberFormatter::ToSpacedThousandString(delta));
        SetActive(true);
        tweenRoutine.Start(Show());
    }
}

Engine::Routine BaseFloatingNotification::Show() {
    co_await AnimatorExtensions::PlayAndDisable(Get<Engine::Animator>(), "Show");
    SetActive(false);
}
