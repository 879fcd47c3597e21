/*
 * Shows the talk bubble folded with dots, or unfolds it around a text. ShowLongtext runs fade-out,
 * text change, unfolding and fade-in as one routine, and Hide waits for that routine to end.
 * `pendingText` marks a change that has not fully unfolded yet, so that OnDeactivate can jump to
 * its result.
 */
#include "leaders/avatar/SuperWorkerTriviaDialogBoxUI.h"

#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mathfx.h"

ENGINE_REGISTER(SuperWorkerTriviaDialogBoxUI);

void SuperWorkerTriviaDialogBoxUI::ShowShortText() {
    PlaceBetween(0);
    dialogText->SetText("...");
    SetActive(true);
}

void SuperWorkerTriviaDialogBoxUI::ShowLongtext(std::string text) {
    SetActive(true);
    // A hide that is still waiting would otherwise close the new text as soon as its tween ended.
    hideRoutine.Stop();
    tweenRoutine.Start(ChangeText(std::move(text)));
}

void SuperWorkerTriviaDialogBoxUI::Hide() {
    if (IsActiveInHierarchy()) {
        hideRoutine.Start(HideWhenStill());
    } else {
        // Under an inactive parent no routine is started; the box's own flag is cleared at once.
        SetActive(false);
    }
}

void SuperWorkerTriviaDialogBoxUI::Describe(Engine::Fields& fields) {
    fields("contracted", contracted);
    fields("expanded", expanded);
    fields("container", container);
    fields("dialogText", dialogText);
    fields.Optional("transitionTime", transitionTime);
    fields.Optional("textFadeTime", textFadeTime);
}

void SuperWorkerTriviaDialogBoxUI::OnDeactivate() {
    // The routines die with the overlay, so whatever they had begun is finished here.
    const bool wasHiding = hideRoutine.IsRunning();
    tweenRoutine.Stop();
    hideRoutine.Stop();
    dialogText->SetAlpha(1);
    // The exchange also empties `pendingText`, so the interrupted change is applied only once.
    if (const auto text = std::exchange(pendingText, std::nullopt)) {
        dialogText->SetText(*text);
        PlaceBetween(1);
    }
    if (wasHiding) {
        // Completes the interrupted hide, so that the box does not reappear with its parent.
        SetActive(false);
    }
}

Engine::Routine SuperWorkerTriviaDialogBoxUI::ChangeText(std::string text) {
    pendingText = text;
    co_await FadeText(1, 0);
    dialogText->SetText(text);
    co_await Unfold();
    // Text and size are final from here on; if the last fade is cut short, OnDeactivate only has
    // to restore the alpha.
    pendingText.reset();
    co_await FadeText(0, 1);
}

Engine::Routine SuperWorkerTriviaDialogBoxUI::FadeText(float from, float to) {
    for (float progress = 0; progress < 1; progress += Engine::Time::Delta() / textFadeTime) {
        dialogText->SetAlpha(Mathfx::Hermite(from, to, progress));
        co_await Engine::NextFrame();
    }
    // The loop ends without drawing progress 1, so the exact end value is set here.
    dialogText->SetAlpha(to);
}

Engine::Routine SuperWorkerTriviaDialogBoxUI::Unfold() {
    for (float progress = 0; progress < 1; progress += Engine::Time::Delta() / transitionTime) {
        PlaceBetween(progress);
        co_await Engine::NextFrame();
    }
    PlaceBetween(1);
}

Engine::Routine SuperWorkerTriviaDialogBoxUI::HideWhenStill() {
    co_await Engine::Until([this] { return !tweenRoutine.IsRunning(); });
    SetActive(false);
}

// 0 gives the contracted frame and 1 the expanded one, with position and size eased alike.
void SuperWorkerTriviaDialogBoxUI::PlaceBetween(float unfolded) {
    container->SetAnchoredPosition(
        Mathfx::Hermite(contracted->AnchoredPosition(), expanded->AnchoredPosition(), unfolded));
    container->SetSize(Mathfx::Hermite(contracted->Size(), expanded->Size(), unfolded));
}
