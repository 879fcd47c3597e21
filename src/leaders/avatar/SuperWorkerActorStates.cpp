/*
 * Times the avatar's talk and moves it from silence to a short bubble, on a tap to the long text,
 * and back to silence. Two machines are nested: the trivia state sits in the outer one and runs
 * the speech states in its own. When the inner machine exits, the outer one returns to idle.
 */
#include "leaders/avatar/SuperWorkerActorStates.h"

#include "app/GameSession.h"
#include "gamedata/Settings.h"
#include "tutorial/TutorialManager.h"
#include "ui/audio/SoundEffectsManager.h"

namespace Trivia = Settings::SuperWorkerSettings::TriviaSettings;

namespace {

/// So that a double tap does not close the text that it has just opened.
constexpr float MinimumLongTextTime = 1;

} // namespace

void SuperWorkerActorIdleState::Update() {
    if (TimeInState() > Trivia::IDLE_TIME &&
        !GameSession::Current()->Tutorial()->InProgress(TutorialSequenceId::Main)) {
        TransitionTo(std::make_shared<SuperWorkerActorTriviaState>());
    }
}

void SuperWorkerActorShortSpeechState::OnTap() {
    PlaySound(&SoundEffectsManager::BasicClick);
    TransitionTo(std::make_shared<SuperWorkerActorLongSpeechState>());
}

void SuperWorkerActorShortSpeechState::Update() {
    // A bubble that nobody taps ends here without the sound that Finish plays.
    if (TimeInState() > Trivia::MAX_SHORT_TEXT_TIME) {
        End();
    }
}

void SuperWorkerActorLongSpeechState::OnTap() {
    // A tap after 0.4 seconds is ignored, one after 1.5 seconds closes the text.
    if (TimeInState() > MinimumLongTextTime) {
        Finish();
    }
}

void SuperWorkerActorLongSpeechState::Update() {
    if (TimeInState() > Trivia::MAX_LONG_TEXT_TIME) {
        Finish();
    }
}

void SuperWorkerActorLongSpeechState::Finish() {
    PlaySound(&SoundEffectsManager::Woosh);
    End();
}

// The text is drawn when the talk begins, so it is used up even if the bubble is never unfolded.
SuperWorkerActorTriviaState::SuperWorkerActorTriviaState()
    : currentText(SuperWorkerActorTextDatabase::Instance().GetRandomCompanionText()),
      speech(std::make_shared<SuperWorkerActorShortSpeechState>()) {
    speech.OnStateChange.Add(this, [this] { OnSubStateChange.Raise(*this); });
    speech.OnExitStateMachine.Add(this, [this] { TransitionTo(std::make_shared<SuperWorkerActorIdleState>()); });
}
