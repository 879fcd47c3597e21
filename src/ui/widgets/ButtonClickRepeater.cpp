/*
 * Turns a held press into a series of clicks and a short one into a single click. OnPointerDown
 * marks the press and starts Repeat, which waits out the start delay and then raises OnRepeatClick
 * at intervals; OnPointerUp raises OnClick only if no repeat has fired. Drag moves go on to the
 * surrounding scroll view until repeating begins. Reset clears what these steps share, and gives
 * back the camera drag.
 */
#include "ui/widgets/ButtonClickRepeater.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/cameras/HangarCameraManager.h"

ENGINE_REGISTER(ButtonClickRepeater);

void ButtonClickRepeater::Describe(Engine::Fields& fields) {
    fields.Optional("button", button);
    fields.Optional("startDelay", startDelay);
    fields.Optional("multiClickInterval", multiClickInterval);
    fields.Optional("intervalMultiply", intervalMultiply);
    fields.Optional("minInterval", minInterval);
    fields.Optional("repeatEnabled", repeatEnabled);
}

Engine::Ref<Engine::Button> ButtonClickRepeater::Button() const {
    return button ? button : Get<Engine::Button>();
}

bool ButtonClickRepeater::AcceptsTouches() const {
    return Button()->AcceptsTouches();
}

void ButtonClickRepeater::OnPointerDown(Engine::PointerEvent& event) {
    // OnPointerUp and Repeat raise the clicks themselves, so the touch is withdrawn from the usual
    // click handling.
    event.isEligibleForClick = false;
    if (!AcceptsTouches()) {
        EndRepeat();
        return;
    }
    Button()->SetPressed(true);
    pointerDown = true;
    if (repeatEnabled && !clickRoutine.IsRunning()) {
        clickRoutine.Start(Repeat());
    }
}

void ButtonClickRepeater::OnPointerUp(Engine::PointerEvent&) {
    Button()->SetPressed(false);
    const bool wasDown = std::exchange(pointerDown, false);
    // The repeats have already counted for this press, so letting go adds no further click.
    if (repeatingTriggered) {
        EndRepeat();
    } else if (wasDown && AcceptsTouches()) {
        PlaySound(&SoundEffectsManager::NotePress);
        OnClick.Raise();
    }
}

void ButtonClickRepeater::OnPointerExit(Engine::PointerEvent& event) {
    Button()->SetPressed(false);
    // The finger has left the button without moving off it, so something has opened on top.
    if (pointerDown && Get<Engine::RectTransform>()->ContainsScreenPoint(event.position)) {
        EndRepeat();
    }
}

void ButtonClickRepeater::OnBeginDrag(Engine::PointerEvent& event) {
    if (const auto list = GetInParents<Engine::ScrollView>()) {
        list->OnBeginDrag(event);
    }
    dragDisabled = false;
    rectInitialPosition = Get<Engine::RectTransform>()->ScreenRect();
}

void ButtonClickRepeater::OnDrag(Engine::PointerEvent& event) {
    const auto list = GetInParents<Engine::ScrollView>();
    // Once set, this holds until the next drag begins, so the list does not start to move halfway
    // through one.
    dragDisabled = dragDisabled || repeatingTriggered || !list || !list->IsEnabled();
    if (!dragDisabled) {
        list->OnDrag(event);
    }
    // Leaving the button cancels the press: release gives no click, and Repeat ends at its next
    // check. The rectangle is the one from the start of the drag, since a scrolling list can carry
    // the button along.
    if (!rectInitialPosition.Contains(event.position)) {
        pointerDown = false;
    }
}

void ButtonClickRepeater::OnEndDrag(Engine::PointerEvent& event) {
    if (const auto list = GetInParents<Engine::ScrollView>()) {
        list->OnEndDrag(event);
    }
}

Engine::Routine ButtonClickRepeater::Repeat() {
    float interval = multiClickInterval;
    // The negative start stretches only the first wait. With a startDelay of 0.5 and a
    // multiClickInterval of 0.2 it is -0.3, so passing 0.2 takes 0.5; later rounds start from 0.
    float elapsed = -(startDelay - multiClickInterval);
    while (true) {
        elapsed += Engine::Time::Delta();
        if (elapsed <= interval) {
            co_await Engine::NextFrame();
            continue;
        }
        if (!pointerDown || !AcceptsTouches()) {
            EndRepeat();
            co_return;
        }

        // The listeners come last, because one of them may hide the button, which undoes all of this.
        repeatingTriggered = true;
        Button()->SetPressed(true);
        HoldCameraDrag();
        OnRepeatClick.Raise();

        // The check comes before the multiplication, so the last step may land below the minimum:
        // 0.2 halved with a minimum of 0.06 goes to 0.1, then 0.05, and stays there.
        if (interval > minInterval) {
            interval *= intervalMultiply;
        }
        elapsed = 0;
        co_await Engine::NextFrame();
        Button()->SetPressed(false);
    }
}

void ButtonClickRepeater::HoldCameraDrag() {
    // A drag that is already off is not taken, so Reset does not switch on what something else had
    // disabled.
    if (const auto camera = HangarCameraManager::Current(); camera && camera->CameraDrag()->IsEnabled()) {
        heldDrag = camera->CameraDrag();
        heldDrag->SetEnabled(false);
    }
}

void ButtonClickRepeater::EndRepeat() {
    // Read before Reset, which stops the routine; listeners are told afterwards, when the press is
    // already over.
    const bool wasRunning = clickRoutine.IsRunning();
    Reset();
    if (wasRunning) {
        OnRepeatClickEnd.Raise();
    }
}

void ButtonClickRepeater::Reset() {
    clickRoutine.Stop();
    repeatingTriggered = false;
    pointerDown = false;
    if (const auto drag = std::exchange(heldDrag, nullptr)) {
        drag->SetEnabled(true);
    }
}
