/*
 * Turns button clicks and sideways swipes into an offset, which GoToElement hands to
 * OnReadyToChangeElement, either at once or under the covering transition. The subclass supplies
 * the count and acts on the offset.
 */
#include "ui/widgets/CyclicSelectionUI.h"

#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/UITransition.h"

void BaseCyclicSelectionUI::Describe(Engine::Fields& fields) {
    fields("nextElementButton", nextElementButton);
    fields("previousElementButton", previousElementButton);
    fields.Optional("disableTransitionAnimation", disableTransitionAnimation);
}

void BaseCyclicSelectionUI::OnCreate() {
    nextElementButton->OnClick.Add(this, &BaseCyclicSelectionUI::GoToNextElement);
    previousElementButton->OnClick.Add(this, &BaseCyclicSelectionUI::GoToPreviousElement);
    swipe.OnEnded.Add(this, &BaseCyclicSelectionUI::OnSwipe);
}

void BaseCyclicSelectionUI::OnActivate() {
    EvaluateVisibility();
    if (const auto fingers = KestFingerScript::Instance()) {
        fingers->AddGesture(*this, swipe);
    }
}

void BaseCyclicSelectionUI::OnDeactivate() {
    if (const auto fingers = KestFingerScript::Instance()) {
        fingers->RemoveGesture(*this);
    }
}

void BaseCyclicSelectionUI::EvaluateVisibility() {
    // Without a count the buttons stay as they are.
    if (const auto count = ElementCount()) {
        nextElementButton->SetActive(*count > 1);
        previousElementButton->SetActive(*count > 1);
    }
}

void BaseCyclicSelectionUI::GoToElement(int offset) {
    const auto count = ElementCount();
    // Offset 0 passes even when disabled or with a single element, since it only announces the
    // current one.
    if (!count || (offset != 0 && (!IsEnabled() || *count < 2))) {
        return;
    }
    if (offset == 0 || disableTransitionAnimation) {
        OnReadyToChangeElement(offset);
        return;
    }
    // A step asked for while a transition runs is dropped, not queued.
    if (const auto panel = GameSession::Current()->PersistentUI()->UITransition(); !panel->TransitionInProgress()) {
        panel->Transition(offset < 0, Engine::WhileAlive(this, [this, offset] { OnReadyToChangeElement(offset); }));
    }
}

void BaseCyclicSelectionUI::OnSwipe(Engine::Vec2 distance) {
    // A swipe must be more than twice as wide as it is high: (50, 20) counts, (50, 25) does not.
    // Swiping right goes back.
    if (std::abs(distance.x) > 2 * std::abs(distance.y)) {
        GoToElement(distance.x > 0 ? -1 : 1);
    }
}
