#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <memory>

/// One state of a StateMachine, which decides itself when to move on. It is made anew for each visit, and lives until
/// the call in which it was replaced has returned.
class State : public Engine::Tracked, public std::enable_shared_from_this<State> {
public:
    /// Carries the next state, or null to end the machine.
    Engine::Event<std::shared_ptr<State>> OnStateChangeRequest;

    /// Both in game time.
    double StartTime() const { return startTime; }
    float TimeInState() const { return static_cast<float>(Engine::Time::Now() - startTime); }

    /// Ends the machine. This state is not left.
    void End() { TransitionTo(nullptr); }

protected:
    virtual void OnBegin() {}
    virtual void Update() {}
    virtual void OnLeave() {}

    void TransitionTo(std::shared_ptr<State> target) {
        const auto pinned = weak_from_this().lock();
        OnStateChangeRequest.Raise(std::move(target));
    }

private:
    template <class>
    friend class StateMachine;

    double startTime = 0;
};

/// A state that works on an object which outlives the machine, usually its owner.
template <class TContext>
class BaseState : public State {
public:
    explicit BaseState(TContext& newContext) : context(newContext) {}

    TContext& Context() const { return context; }

private:
    TContext& context;
};

/// Runs one state at a time, from its construction until a state ends it. Its owner calls Update() every frame.
template <class TState = State>
class StateMachine final : public Engine::Tracked {
public:
    /// A state that moves on inside its OnBegin is never announced; its successor is announced twice.
    Engine::Event<TState&> OnStateChange;
    Engine::Event<> OnExitStateMachine;

    explicit StateMachine(std::shared_ptr<TState> initialState) { ChangeState(std::move(initialState)); }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Shared, so that a call through it may replace the state.
    std::shared_ptr<TState> CurrentState() const { return currentState; }
    bool Running() const { return running; }
    bool InteractionValid() const { return running; }

    void Update() {
        if (const std::shared_ptr<State> state = currentState; running) {
            state->Update();
        }
    }

private:
    void ChangeState(std::shared_ptr<State> target) {
        // Any listener or hook may make the owner drop this machine.
        const Engine::Ref self = this;
        if (!target) {
            OnExitStateMachine.Raise();
            if (self) {
                running = false;
            }
            return;
        }
        if (const std::shared_ptr<State> left = currentState) {
            left->OnStateChangeRequest.RemoveAll(this);
            left->OnLeave();
        }
        if (self) {
            Enter(target);
        }
        if (self) {
            const std::shared_ptr<TState> announced = currentState;
            OnStateChange.Raise(*announced);
        }
    }

    void Enter(const std::shared_ptr<State>& target) {
        currentState = {target, &dynamic_cast<TState&>(*target)};
        target->OnStateChangeRequest.Add(this, &StateMachine::ChangeState);
        target->startTime = Engine::Time::Now();
        target->OnBegin();
    }

    std::shared_ptr<TState> currentState;
    bool running = true;
};
