#pragma once

#include "foundation/states/StateMachine.h"
#include "leaders/avatar/SuperWorkerActorTextDatabase.h"

/// What the avatar is doing, as far as talking goes.
class SuperWorkerActorBaseState : public State {
public:
    virtual void OnTap() {}
};

using SuperWorkerActorStateMachine = StateMachine<SuperWorkerActorBaseState>;

/// Silent, until there has been no talk for a while and the main tutorial is over.
class SuperWorkerActorIdleState final : public SuperWorkerActorBaseState {
private:
    void Update() override;
};

/// Silent, and deaf to taps, for as long as it is left in place.
class SuperWorkerActorNotificationState final : public SuperWorkerActorBaseState {};

/// The folded bubble, which waits for a tap.
class SuperWorkerActorShortSpeechState final : public SuperWorkerActorBaseState {
public:
    void OnTap() override;

private:
    void Update() override;
};

/// The unfolded bubble with its text.
class SuperWorkerActorLongSpeechState final : public SuperWorkerActorBaseState {
public:
    void OnTap() override;

private:
    void Update() override;
    void Finish();
};

/// One talk: it holds the text, and runs the two kinds of speech as a machine of its own.
class SuperWorkerActorTriviaState final : public SuperWorkerActorBaseState {
public:
    /// The bubble has been unfolded.
    Engine::Event<SuperWorkerActorTriviaState&> OnSubStateChange;

    SuperWorkerActorTriviaState();

    const SuperWorkerActorText& CurrentText() const { return currentText; }
    void OnTap() override { speech.CurrentState()->OnTap(); }

private:
    void Update() override { speech.Update(); }

    const SuperWorkerActorText& currentText;
    SuperWorkerActorStateMachine speech;
};
