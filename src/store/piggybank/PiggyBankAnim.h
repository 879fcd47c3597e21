#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

/// The pig in its scene: it answers a tap with one of four tricks, and bursts open when it is bought.
class PiggyBankAnim final : public Engine::Component {
public:
    void BuyPig();
    void Interact();

private:
    /// In seconds of game time.
    static constexpr double INTERACTION_COOLDOWN = 0.5;
    static constexpr int InteractionCount = 4;

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    std::vector<Engine::Ref<Engine::ParticleSystem>> openParticles;
    Engine::Ref<Engine::ParticleSystem> clickParticle;

    double lastInteractionTime = 0;
};
