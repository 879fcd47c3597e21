#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

/// The fire under a rocket that lifts off. The part of it that belongs to the ground stays behind there.
class RocketGroundFX final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnRemove() override;

    std::vector<Engine::Ref<Engine::ParticleSystem>> groundParticles;
};
