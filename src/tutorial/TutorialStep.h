#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/TutorialStepId.h"
#include "tutorial/TutorialSequenceId.h"

class TutorialCompanionController;

/// One piece of the tutorial, made from its template when its turn comes. A step keeps its progress in the substep,
/// ends itself with End(), and undoes in OnLeave() whatever it changed.
class TutorialStep : public Engine::Component {
public:
    Engine::Event<> OnEnd;
    Engine::Event<int> OnSubstepChange;

    virtual TutorialStepId StepId() const = 0;

    /// The sequence starts the step with its saved substep. An override calls this first.
    virtual void OnStepStart(int savedSubstep, TutorialSequenceId owner);
    /// By the time this returns the step has left, and the next one of its sequence has started.
    virtual void End();
    /// Does nothing the second time, or after the end.
    void Skip();
    void SkipIfAskedRemotely();
    /// The sequence is done with the step: it leaves, its routines stop and its object is destroyed.
    void Dismiss();

    int Substep() const { return substep; }
    TutorialSequenceId SequenceId() const { return sequenceId; }
    bool Ended() const { return hasEnded; }
    bool Skipped() const { return isSkipped; }

protected:
    virtual void OnSkip();
    /// An override calls this first. During a reload there is no game session any more.
    virtual void OnLeave();

    /// Goes into the save at once.
    void SetSubstep(int newSubstep);
    /// For when the step's lasting effect is done but a last speech is to come: a restart will not repeat the step.
    void SetAsEnded();

    /// Null without a game session.
    static TutorialCompanionController* CompanionController();
    /// These two also switch the back key.
    static void DisableCommandTableTabs();
    static void EnableCommandTableTabs();

private:
    int substep = 0;
    TutorialSequenceId sequenceId = TutorialSequenceId::Invalid;
    bool hasEnded = false;
    bool isSkipped = false;
};
