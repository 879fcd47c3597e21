#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/Workstation.h"

namespace Engine {
class ParticleSystem;
}

/// Plays the burst of dust and confetti where a work area has been bought. The purchase that raises the tower gets a
/// bigger one, over the whole hangar.
class WorkAreaParticlesManager final : public Engine::Component {
public:
    void PlayParticles(Workstation workstation, const Engine::SceneObject& pivot);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::ParticleSystem> elevatorParticles;
    Engine::Ref<Engine::ParticleSystem> delivererParticles;
    Engine::Ref<Engine::ParticleSystem> platformParticles;
    Engine::Ref<Engine::ParticleSystem> hangarParticles;
};
