/*
 * Moves the ground particles out of the rocket into the scene so they stay put when it rises,
 * which leaves OnRemove to destroy them itself.
 */
#include "missions/rockets/RocketGroundFX.h"

#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(RocketGroundFX);

void RocketGroundFX::Describe(Engine::Fields& fields) {
    fields("groundParticles", groundParticles);
}

void RocketGroundFX::OnCreate() {
    for (const auto& particles : groundParticles) {
        particles->Object().SetParent(&Object().Scene());
        // Takes only x from the rocket, with y and z at 0.
        particles->Object().SetPosition({Object().Position().x, 0, 0});
        particles->Play();
    }
}

void RocketGroundFX::OnRemove() {
    for (const auto& particles : groundParticles) {
        if (particles) {
            particles->Object().Destroy();
        }
    }
}
