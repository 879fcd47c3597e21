#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "leaders/avatar/SuperWorkerActorStates.h"

class SuperWorker;
class SuperWorkerBoostButtonUI;
class SuperWorkerTriviaDialogBoxUI;

/// Runs the avatar's talk and shows it in a bubble. It rests while the hangar has no leader.
class SuperWorkerTriviaUI final : public Engine::Component, public Engine::PointerHandler {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override { stateMachine.Update(); }
    void OnPointerClick(Engine::PointerEvent&) override { stateMachine.CurrentState()->OnTap(); }

    void OnWorkerChanged(const SuperWorker& leader);
    void OnStateChange(SuperWorkerActorBaseState& state);

    Engine::Ref<SuperWorkerTriviaDialogBoxUI> dialogUI;
    SuperWorkerActorStateMachine stateMachine{std::make_shared<SuperWorkerActorIdleState>()};
};

/// What the hangar screen shows over the leader's avatar.
class SuperWorkerUI final : public Engine::Component {
public:
    Engine::Ref<SuperWorkerTriviaUI> TriviaUI() const { return triviaUI; }
    Engine::Ref<SuperWorkerBoostButtonUI> BoostButtonUI() const { return boostButtonUI; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<SuperWorkerTriviaUI> triviaUI;
    Engine::Ref<SuperWorkerBoostButtonUI> boostButtonUI;
};
