#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/WorkerBoostEffect.h"

#include <map>

namespace Engine {
class ParticleSystem;
}
class SuperWorker;

/// Marks an object as the look of one active skill.
class BoostFx final : public Engine::Component {
public:
    WorkerBoostEffect BoostEffect() const { return boostEffect; }

private:
    void Describe(Engine::Fields& fields) override;

    WorkerBoostEffect boostEffect = WorkerBoostEffect::None;
};

/// Finds the marked objects below it by their effect. It hides them all when it is created.
class BoostFxContainer final : public Engine::Component {
public:
    /// Both are null for an effect that has no object here.
    Engine::Ref<BoostFx> Find(WorkerBoostEffect effect) const;
    Engine::Ref<Engine::ParticleSystem> Particles(WorkerBoostEffect effect) const;
    void HideAll() const;

private:
    void OnCreate() override;

    std::map<WorkerBoostEffect, Engine::Ref<BoostFx>> boostFxCollection;
};

/// Shows the hangar-wide effects of all the leader's active skills for as long as the leader's boost runs.
class BoostFxManager final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void EvaluateBoostFXs(SuperWorker& leader);
    void ClearBoostFXs();

    Engine::Ref<BoostFxContainer> boostFxs;
    Engine::Ref<SuperWorker> activeSuperWorkerBoost;
};
