#pragma once

#include "engine/core/Event.h"
#include "gamedata/ids/TutorialStepId.h"

#include <deque>

class TutorialCompanion;
class TutorialStep;

/// Lends the one companion to one step at a time, and queues the others in the order they asked. A queued request
/// gives the companion back once it has run. A dialogue is never cut short, since its step may be waiting for the end:
/// while one is being read for a step that has given the companion back, the others' requests wait for it.
class TutorialCompanionController final : public Engine::Tracked {
public:
    /// A request is known by its action, so that the step can withdraw the very one it has queued.
    using Action = std::shared_ptr<const std::function<void(TutorialCompanion&)>>;

    Engine::Event<> OnInstanceAvailable;

    explicit TutorialCompanionController(TutorialCompanion& lent);

    /// Null, with a warning, while a step of another id holds it.
    Engine::Ref<TutorialCompanion> TryGetInstance(TutorialStep& caller);
    /// Null unless the step holds it already.
    Engine::Ref<TutorialCompanion> TryGetOwnedInstance(const TutorialStep& caller) const;
    /// Runs the action now, or when the companion is free. With `holdInstance` the caller keeps it after an action that
    /// ran at once.
    void ScheduleExecution(TutorialStep& caller, Action action, bool holdInstance);
    /// Withdraws that request, if it is still queued.
    void UnscheduleExecution(const TutorialStep& caller, const Action& action);
    void FreeInstance(const TutorialStep& caller);
    /// Takes back the step's speech, whoever holds the companion by now.
    void Hide(const TutorialStep& caller, bool instantHide);

    std::optional<TutorialStepId> Owner() const { return owner; }
    bool InUse() const { return owner.has_value(); }
    /// Whether a step that has given the companion back still has a dialogue on the screen.
    bool IsDialogueStanding() const;

private:
    struct TutorialCompanionAction {
        Engine::Ref<TutorialStep> caller;
        Action action;
    };

    /// Like TryGetInstance, but also refuses while another step's dialogue is being read.
    Engine::Ref<TutorialCompanion> Lend(TutorialStep& caller);
    void ExecuteFromQueue();
    /// A bubble that waits for its moment may find it at any frame.
    Engine::Routine SayAgainWhenFree();

    Engine::Ref<TutorialCompanion> companion;
    std::optional<TutorialStepId> owner;
    std::deque<TutorialCompanionAction> executionQueue;
};
