#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "universe/HangarState.h"

class Planet;

/// Something on the map that belongs to one hangar and follows its planet's state. Its clips must send
/// OnAnimationReadyToLeave, because whoever plays one waits for that.
class PlanetEffect : public Engine::Component {
public:
    ::HangarId HangarId() const { return hangarId; }

    virtual void EvaluateState(HangarState state) = 0;
    /// Shows the effect at once, and returns its unlock animation for the caller to run.
    Engine::Routine Unlock();
    void OnAnimationReadyToLeave() { animationEnded = true; }

protected:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine Animate(std::string clip);

private:
    ::HangarId hangarId;
    bool animationEnded = false;
};

/// The trail of stars from the previous hangar to this one.
class StarPath final : public PlanetEffect {
public:
    void EvaluateState(HangarState state) override;

private:
    UniqueCoroutine animationRoutine{*this};
};

/// The cloud over a hangar that is still hidden.
class Nebula final : public PlanetEffect {
public:
    void EvaluateState(HangarState state) override;
};

/// Keeps the star paths below its object in step with their planets.
class StarPathManager final : public Engine::Component {
public:
    void EvaluateState(const Planet& planet);
    /// Draws the path to a hangar.
    Engine::Routine Unlock(HangarId hangar);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<PlanetEffect>> starPaths;
};

/// Keeps the nebulae below its object in step with their planets. The tutorial's stays until the tutorial lifts it.
class UniverseNebulaManager final : public Engine::Component {
public:
    void EvaluateState(const Planet& planet);
    /// Clears the cloud over the hangar after this one.
    Engine::Routine Unlock(HangarId hangar);

    Engine::Ref<Nebula> TutorialNebula() const { return tutorialNebula; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Nebula> tutorialNebula;
    std::vector<Engine::Ref<PlanetEffect>> nebulas;
};
