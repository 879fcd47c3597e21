#pragma once

#include "engine/core/Event.h"
#include "gamedata/ids/TutorialStepId.h"

#include <deque>

class TutorialCompanion;
class TutorialStep;

/// Lends the one companion to one step at a time, and queues the others. A dialogue is never cut short, since its step
/// may be waiting for the end: until it has been read the companion is in use, even if it has been given back.
class TutorialCompanionController final : public Engine::Tracked {
public:
    using Action = std::function<void(TutorialCompanion&)>;

    Engine::Event<> OnInstanceAvailable;

    explicit TutorialCompanionController(TutorialCompanion& lent);

    /// Null, with a warning, while a step of another id is using it.
    Engine::Ref<TutorialCompanion> TryGetInstance(TutorialStep& caller);
    /// Null unless the step holds it already.
    Engine::Ref<TutorialCompanion> TryGetOwnedInstance(const TutorialStep& caller) const;
    /// Runs the action now, or when the companion is free. With `holdInstance` the caller keeps it afterwards.
    void ScheduleExecution(TutorialStep& caller, Action action, bool holdInstance);
    /// Withdraws all that the step has queued.
    void UnscheduleExecution(const TutorialStep& caller);
    void FreeInstance(const TutorialStep& caller);
    /// Takes back the step's speech, whoever holds the companion by now.
    void Hide(const TutorialStep& caller, bool instantHide);

    std::optional<TutorialStepId> Owner() const { return owner; }
    bool InUse() const { return User().has_value(); }

private:
    struct TutorialCompanionAction {
        Engine::Ref<TutorialStep> caller;
        Action action;
        bool holdInstance = false;
    };

    std::optional<TutorialStepId> User() const;
    void ExecuteFromQueue();

    Engine::Ref<TutorialCompanion> companion;
    std::optional<TutorialStepId> owner;
    std::deque<TutorialCompanionAction> executionQueue;
};
