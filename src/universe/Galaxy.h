#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"
#include "foundation/routines/UniqueCoroutine.h"

class CameraBoundsManager;
class Nebula;
class Planet;
class StarPathManager;
class UniverseNebulaManager;

/// The contents of the universe map: a planet for every hangar, with the star paths between them and the nebulae over
/// those not reached yet. It plays the cinematic of a newly bought hangar.
class Galaxy final : public Engine::Component {
public:
    Engine::Event<> OnCinematicStart;
    Engine::Event<> OnCinematicEnd;

    /// Brings everything up to date with the session.
    void EvaluateState();
    /// The first hangar has a short cinematic of its own, for the tutorial.
    void UnlockPlanet(HangarId hangar);

    /// In hangar order.
    const std::vector<Engine::Ref<Planet>>& Planets() const { return planets; }
    /// These two throw InvalidOperation when there is no such planet.
    Planet& GetPlanet(HangarId hangar) const;
    Planet& ActivePlanet() const;
    Engine::Ref<Nebula> TutorialNebula() const;
    Engine::Ref<CameraBoundsManager> CameraBounds() const { return cameraBounds; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    /// The player can scroll up to the planet that is for sale, and no further.
    void UpdateSafeTop();
    Engine::Routine TutorialCinematic();
    Engine::Routine UnlockCinematic(HangarId hangar);
    Engine::Routine RevealNextPlanet(HangarId unlocked, HangarId next);

    Engine::Ref<CameraBoundsManager> cameraBounds;
    Engine::Ref<UniverseNebulaManager> nebulaManager;
    Engine::Ref<StarPathManager> starPathManager;

    std::vector<Engine::Ref<Planet>> planets;
    UniqueCoroutine unlockPlanetRoutine{*this};
    UniqueCoroutine followStarsRoutine{*this};
};
