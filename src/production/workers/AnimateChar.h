#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine
class BoostFxContainer;

/// On a worker's body: the effects and the packages that it can show.
class WorkerAnimationReferences final : public Engine::Component {
public:
    Engine::Ref<BoostFxContainer> boostParticles;
    Engine::Ref<BoostFxContainer> workCompleteParticles;
    Engine::Ref<Engine::ParticleSystem> workingResources;
    Engine::Ref<Engine::ParticleSystem> workingFuel;
    Engine::Ref<Engine::ParticleSystem> resourcesCargo;
    Engine::Ref<Engine::ParticleSystem> fuelCargo;
    std::vector<Engine::Ref<Engine::SceneObject>> resourcesPackage;
    std::vector<Engine::Ref<Engine::SceneObject>> fuelPackage;

private:
    void Describe(Engine::Fields& fields) override;
};

/// Acts out a worker's cycle on whichever body the worker wears. Each action has a list of animator states, of which
/// one is picked at random; packages and effects are those of parts or of fuel, as the mission's phase has it.
class AnimateChar final : public Engine::Component {
public:
    /// Takes over a body fresh from the pool.
    void Setup(Engine::SceneObject& body);

    /// Walking, loading and idling do not interrupt a forced work time, unless idling is forced too.
    void Walk(bool loaded);
    void Load();
    void Idle(bool force);
    void Work();
    void WorkComplete();
    /// The cheer at a launch.
    void Commemoration();

    /// Shows or ends the effect of the leader's main skill.
    void Boost(bool enable);
    void DisableBoost();

private:
    void Describe(Engine::Fields& fields) override;

    void PlayAny(const std::vector<std::string>& states) const;
    void HidePackages() const;
    void ShowPackages(bool show) const;
    void Working(bool isWorking) const;
    Engine::Routine HoldWorkAnimation();

    std::vector<std::string> walk;
    std::vector<std::string> load;
    std::vector<std::string> loadedWalk;
    std::vector<std::string> idle;
    std::vector<std::string> work;
    std::string commemoration;
    bool throwCargoParticles = false;
    bool showWorkingParticles = false;
    bool showWorkCompleteParticles = false;
    bool hidePackages = false;
    bool forceWorkTime = false;
    float workTime = 0;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<WorkerAnimationReferences> references;
    Engine::Ref<Engine::ParticleSystem> workComplete;
    Engine::Ref<Engine::ParticleSystem> activeBoostParticle;
    UniqueCoroutine holding{*this};
    bool isWaitingAnimation = false;
};
