/*
 * Makes one speech at a time for the step that was last set, as a dialogue or a bubble. The show
 * methods pass through Begin, which consults the remote settings, ends what was being said and
 * records the speaker and the end callback; a speech that runs its course ends in Complete. A
 * bubble is also recorded as it was asked for, so that after an interruption it can wait in
 * cutShort until SayAgainWhatWasCut repeats it. SetStep has to come before the first speech,
 * because Begin works through that step.
 */
#include "tutorial/companion/TutorialCompanion.h"

#include "engine/ui/Sprite.h"
#include "foundation/routines/ComponentExtensions.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRemoteSettings.h"
#include "tutorial/TutorialStep.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/layout/CanvasSortingOrder.h"

ENGINE_REGISTER(TutorialCompanion);

using Kestrune::Tutorial::Speech;

void TutorialCompanion::Describe(Engine::Fields& fields) {
    fields("bigCompanion", bigCompanion);
    fields("smallCompanion", smallCompanion);
    fields("sortingOrder", sortingOrder);
    fields("defaultPose", defaultPose);
    fields("poses", poses);
    fields("raisedSpeeches", raisedSpeeches);
}

void TutorialCompanion::OnCreate() {
    usualLayer = sortingOrder->CanvasId();
    bigCompanion->OnComplete.Add(this, &TutorialCompanion::Complete);
    smallCompanion->OnComplete.Add(this, &TutorialCompanion::Complete);
}

void TutorialCompanion::SetStep(TutorialStep& borrower) {
    // A step that takes the companion again keeps its layer and condition; only a change of step
    // resets them.
    if (std::exchange(step, borrower) != &borrower) {
        SetSortingOrder(usualLayer);
        shownWhile = nullptr;
    }
}

void TutorialCompanion::SetShownWhile(std::function<bool()> condition) {
    shownWhile = std::move(condition);
}

void TutorialCompanion::Tick() {
    if (bubble && bubble->shownWhile && smallCompanion->IsSpeaking() && !bubble->shownWhile()) {
        MakeWay();
    }
}

void TutorialCompanion::SetSortingOrder(CanvasId canvasId) {
    sortingOrder->SetCanvasId(canvasId);
}

void TutorialCompanion::ShowBig(std::string_view speechTerm, Callback endCallback, bool callOnRemoteSkip) {
    ShowBig(COMPANION_DEFAULT_NAME_TERM, speechTerm, std::move(endCallback), callOnRemoteSkip);
}

void TutorialCompanion::ShowBig(std::string_view titleTerm, std::string_view speechTerm, Callback endCallback,
                                bool callOnRemoteSkip) {
    if (const auto speech = Begin(speechTerm, std::move(endCallback), callOnRemoteSkip)) {
        bigCompanion->Show(titleTerm, *speech);
    }
}

void TutorialCompanion::ShowSmall(CompanionAnchor anchor, std::string_view speechTerm, Callback endCallback,
                                  bool enableFullscreenButton) {
    // Filled in before Begin is given the callback, but stored only afterwards, because Begin
    // clears the current bubble.
    Bubble asked{.step = step,
                 .anchor = anchor,
                 .speechTerm = std::string(speechTerm),
                 .endCallback = endCallback,
                 .enableFullscreenButton = enableFullscreenButton,
                 .shownWhile = shownWhile};
    if (const auto speech = Begin(speechTerm, std::move(endCallback), true)) {
        smallCompanion->Show(anchor, *speech, enableFullscreenButton);
        asked.canvasId = sortingOrder->CanvasId();
        bubble = std::move(asked);
    }
}

void TutorialCompanion::ShowSmallTimed(CompanionAnchor anchor, std::string_view speechTerm, float duration,
                                       Callback endCallback) {
    Bubble asked{.step = step,
                 .anchor = anchor,
                 .speechTerm = std::string(speechTerm),
                 .duration = duration,
                 .shownWhile = shownWhile};
    // Begin is told to leave the callback of a hidden speech alone, so that it can run here at
    // once. The timer starts after Begin, which stops a running one. The recorded bubble holds no
    // callback, so a repeat does not run it again.
    if (const auto speech = Begin(speechTerm, endCallback, false)) {
        timedShowRoutine.Start(CompleteAfter(duration));
        smallCompanion->Show(anchor, *speech, false);
        asked.canvasId = sortingOrder->CanvasId();
        bubble = std::move(asked);
    } else if (endCallback) {
        endCallback();
    }
}

std::optional<Speech> TutorialCompanion::Begin(std::string_view speechTerm, Callback endCallback, bool callOnSkip) {
    const std::vector<bool>* skips = FindDialogSkips(speechTerm);
    // Hides the speech only if the list holds no false: true, true hides it, true, false does not,
    // and an empty list does. Without a list the speech is shown.
    if (skips && std::ranges::count(*skips, false) == 0) {
        Hide(*step, true);
        if (callOnSkip && endCallback) {
            ComponentExtensions::DelayCall(*step, Engine::NextFrame(), std::move(endCallback));
        }
        return std::nullopt;
    }
    const auto pose = poses.find(std::string(speechTerm));
    Speech speech{.term = std::string(speechTerm),
                  .pose = pose == poses.end() ? defaultPose : pose->second,
                  .isRaised = std::ranges::count(raisedSpeeches, speechTerm) > 0,
                  .dialogSkips = skips ? *skips : std::vector<bool>()};

    // A step that speaks again has moved on from what it said before.
    std::erase_if(cutShort, [this](const Bubble& cut) { return cut.step == step; });
    // Has to precede HideViews, which clears the bubble. The step's own earlier bubble is not
    // kept.
    if (bubble && bubble->step != step && smallCompanion->IsSpeaking()) {
        cutShort.push_back(std::move(*bubble));
    }
    // A running timer means that the present speech is timed, so its callback is due now; it is
    // taken out first so that it runs once. HideViews drops the callback of an untimed speech, but
    // a bubble that was cut keeps its own copy.
    if (timedShowRoutine.IsRunning()) {
        timedShowRoutine.Stop();
        if (const Callback timedEnd = std::exchange(onSpeechEnd, nullptr)) {
            timedEnd();
        }
    }
    HideViews(true);
    PlaySound(&SoundEffectsManager::Woosh);
    // Set only after HideViews, which clears both the speaker and the callback.
    speaker = step;
    onSpeechEnd = std::move(endCallback);
    return speech;
}

const std::vector<bool>* TutorialCompanion::FindDialogSkips(std::string_view speechTerm) const {
    const TutorialRemoteSettings* settings = TutorialManager::TryGetSettings(step->StepId());
    if (!settings) {
        return nullptr;
    }
    const auto found = std::ranges::find(settings->speechSettings, speechTerm, &CompanionSpeechSettings::speechTerm);
    return found == settings->speechSettings.end() ? nullptr : &found->dialogSkips;
}

void TutorialCompanion::Hide(const TutorialStep& caller, bool instantHide) {
    std::erase_if(cutShort, [&](const Bubble& cut) { return cut.step == &caller; });
    // A caller that is not the speaker loses only its waiting bubbles; another step's speech stays
    // up.
    if (speaker == &caller) {
        PlaySound(&SoundEffectsManager::Woosh);
        HideViews(instantHide);
    }
}

void TutorialCompanion::HideViews(bool instantHide) {
    speaker = nullptr;
    onSpeechEnd = nullptr;
    bubble.reset();
    timedShowRoutine.Stop();
    bigCompanion->Hide(instantHide);
    smallCompanion->Hide(instantHide);
}

// Reached from either view after the last page, and from the timer. The callback runs before
// OnSpeechRead, so the step that spoke can go on before the lender serves others.
void TutorialCompanion::Complete() {
    // Taken out first, because the callback usually starts the next speech.
    const Callback callback = std::move(onSpeechEnd);
    PlaySound(&SoundEffectsManager::Woosh);
    HideViews(false);
    if (callback) {
        callback();
    }
    OnSpeechRead.Raise();
}

void TutorialCompanion::MakeWay() {
    Bubble away = std::move(*bubble);
    // Not read to its end, so no word of it goes to the lender.
    const Callback timedEnd = away.duration ? std::exchange(onSpeechEnd, nullptr) : nullptr;
    PlaySound(&SoundEffectsManager::Woosh);
    HideViews(false);
    if (!away.duration) {
        cutShort.push_back(std::move(away));
    } else if (timedEnd) {
        timedEnd();
    }
}

void TutorialCompanion::SayAgainWhatWasCut() {
    const auto mayStand = [](const Bubble& cut) { return !cut.shownWhile || cut.shownWhile(); };
    // Goes round again when the remote settings hide the repeated bubble, since nothing is being
    // said then and the next one may have its turn.
    while (!bigCompanion->IsSpeaking() && !smallCompanion->IsSpeaking()) {
        const auto found = std::ranges::find_if(cutShort.rbegin(), cutShort.rend(), mayStand);
        if (found == cutShort.rend()) {
            return;
        }
        Bubble again = std::move(*found);
        // The base of a reverse iterator lies one past its element, so the next one's base is the
        // element itself: index 2 for the last of three.
        cutShort.erase(std::next(found).base());
        if (!again.step) {
            continue;
        }
        // In its own name, and on its own layer, though nobody holds the companion.
        step = again.step;
        SetSortingOrder(again.canvasId);
        shownWhile = again.shownWhile;
        if (again.duration) {
            ShowSmallTimed(again.anchor, again.speechTerm, *again.duration);
        } else {
            ShowSmall(again.anchor, again.speechTerm, std::move(again.endCallback), again.enableFullscreenButton);
        }
    }
}

Engine::Routine TutorialCompanion::CompleteAfter(float seconds) {
    co_await Engine::Seconds(seconds);
    Complete();
}
