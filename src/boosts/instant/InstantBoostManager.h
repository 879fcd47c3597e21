#pragma once

#include "engine/scene/Template.h"
#include "foundation/states/StateMachine.h"

class WorldInteractableActorInstance;
struct IncomeBoostActivation;
struct InstantBoostModel;

/// Sends the space dog into the hangar from time to time, and runs the short, strong boost that it hands out. Time
/// spent watching a video is given back to that boost.
class InstantBoostManager final : public Engine::Component {
public:
    Engine::Event<> OnBoostStart;
    Engine::Event<> OnBoostExpire;
    Engine::Event<WorldInteractableActorInstance&> OnInstantBoostActorSpawn;
    Engine::Event<> OnInstantBoostActorDespawn;

    /// That of the running session.
    static InstantBoostManager& Current();

    void Setup(InstantBoostModel& savedModel) { model = &savedModel; }

    /// Claims a boost. One that is running gets a full duration from now instead.
    void ApplyBoost();
    /// Lets the dog come now, whatever is left of the cooldown.
    void ForceVisit();

    bool IsActive() const { return activeBoost != nullptr; }
    /// 1 while none runs.
    float ActiveMultiplier() const;
    /// Zero while none runs.
    Engine::TimeSpan TimeLeft() const;

    /// What a claim would give now, with research; the duration is in seconds.
    float Duration() const;
    float Multiplier() const;
    /// A player's first boost is free.
    bool IsFreeInteraction() const;

    const Engine::Prototype<WorldInteractableActorInstance>& InstantBoostActorInstanceTemplate() const {
        return instantBoostActorInstanceTemplate;
    }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override { stateMachine->Update(); }

    void CreateAndApplyBoost(float duration);
    void OnStateChange(State& state);
    void HandleBoostExpired();
    void OnAdStart();
    void OnAdFinish();

    Engine::Prototype<WorldInteractableActorInstance> instantBoostActorInstanceTemplate;

    InstantBoostModel* model = nullptr;
    std::optional<StateMachine<>> stateMachine;
    std::shared_ptr<IncomeBoostActivation> activeBoost;
    /// Set while a video plays that interrupted the boost. On the wall clock, as a video may pause the application.
    std::optional<Engine::DateTime> adStartTime;
};
