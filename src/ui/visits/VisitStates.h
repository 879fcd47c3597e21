#pragma once

#include "foundation/states/StateMachine.h"

class MainObjectiveState;
class WorldInteractableActor;

/// The wait between two visits of something that the player can tap for a reward, such as the space dog. The remote
/// settings can make it wait for a video to be ready, too.
class VisitCooldownState : public State {
public:
    explicit VisitCooldownState(float seconds) : cooldownTime(seconds) {}

    float CooldownTime() const { return cooldownTime; }

protected:
    virtual std::shared_ptr<State> NextVisit() const = 0;

private:
    void Update() final;

    float cooldownTime;
};

/// One visit. It owns the visitor, and ends when the player has dealt with it, when its time is up, or when the
/// mission or the hangar ends. Its time stands still while the player deals with the visitor.
class VisitActiveState : public State {
public:
    explicit VisitActiveState(float seconds) : interactionDuration(seconds) {}

    const std::shared_ptr<WorldInteractableActor>& Actor() const { return actor; }

protected:
    /// Null calls the visit off.
    virtual std::shared_ptr<WorldInteractableActor> CreateActor() = 0;
    virtual std::shared_ptr<State> NextCooldown(bool playerInteracted) const = 0;
    /// Asked in each frame in which the visit's time runs.
    virtual bool IsInterrupted() const { return false; }
    virtual void OnSpaceCenterInitialized() { EnterCooldown(); }

    void EnterCooldown() { TransitionTo(NextCooldown(false)); }

private:
    void OnBegin() final;
    void Update() final;
    void OnLeave() final;

    void HandleObjectiveStart(MainObjectiveState& state);
    void HandleActionInteractionEnd();

    std::shared_ptr<WorldInteractableActor> actor;
    float interactionDuration;
};
