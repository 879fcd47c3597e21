#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/TutorialStepId.h"
#include "tutorial/Listener.h"
#include "tutorial/TutorialSequenceId.h"
#include "tutorial/companion/CompanionAnchor.h"

class TutorialCompanion;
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
    /// The sequence is done with the step: it falls silent, leaves, gives the companion back and is destroyed.
    void Dismiss();

    int Substep() const { return substep; }
    TutorialSequenceId SequenceId() const { return sequenceId; }
    bool Ended() const { return hasEnded; }
    bool Skipped() const { return isSkipped; }

protected:
    using Callback = std::function<void()>;
    using CompanionAction = std::function<void(TutorialCompanion&)>;

    /// How long a timed bubble stays.
    static constexpr float VEXIL_SHOW_TIME = 10;

    virtual void OnSkip();
    /// Runs only when the step has ended, so the game is still there; otherwise what it changed dies with it.
    virtual void OnLeave() {}

    /// Goes into the save at once.
    void SetSubstep(int newSubstep);
    /// For when the step's lasting effect is done but a last speech is to come: a restart will not repeat the step.
    void SetAsEnded();

    /// Runs the action with the companion, and keeps it, which silences every other step until this one leaves or
    /// frees it. If another step has it, the action waits its turn and gives it back once it has run: a dialogue is
    /// still read to its end before anyone else speaks.
    void HoldCompanion(CompanionAction action = [](TutorialCompanion&) {});
    /// Waits for the companion, and gives it back as soon as the action has run.
    void BorrowCompanion(CompanionAction action);
    /// A dialogue, with the companion held while it is free.
    void Say(std::string speechTerm, Callback then = {});
    /// The same over an opened loot box, which it closes afterwards unless the remote settings hide the speech.
    void SayOverLootBox(std::string speechTerm);
    /// A bubble that stays until it is read, with the companion given back.
    void Hint(CompanionAnchor anchor, std::string speechTerm, Callback then = {});
    /// For a bubble about something in the hangar: lends the companion to the action once the hangar is in view and
    /// nobody holds it, and has the bubble make way for any screen opened over the hangar. The wait ends with the step,
    /// or with StopAllRoutines.
    void SpeakInHangar(CompanionAction action);
    void HideCompanion();
    void FreeCompanion();
    /// Nobody holds the companion, and no dialogue is being read.
    bool IsCompanionFree() const;

    /// These two also switch the back key.
    static void DisableCommandTableTabs();
    static void EnableCommandTableTabs();
    /// For the rest of the step, coins are seen to fly from the first engineer.
    void ShowWhereCoinsComeFrom();

    /// When the results screen has been collected, and its loot box closed.
    void AfterResults(Callback then);
    /// Opens the universe map if it has to.
    void OnUniverseMap(Callback then);

    /// Stops when the step ends.
    Listener listen;

private:
    TutorialCompanionController& CompanionController() const;
    void ScheduleCompanion(CompanionAction action, bool holdInstance);
    void UnscheduleCompanion();

    /// Those that the controller still holds are queued.
    std::vector<std::weak_ptr<const CompanionAction>> companionRequests;
    int substep = 0;
    TutorialSequenceId sequenceId = TutorialSequenceId::Invalid;
    bool hasEnded = false;
    bool isSkipped = false;
};
