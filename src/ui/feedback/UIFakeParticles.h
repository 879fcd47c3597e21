#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Template.h"

namespace Engine {
class AudioClip;
}

/// A stream of small icons that fly across the screen to a counter. Each arrival is reported, sounds and shines.
class UIFakeParticles : public Engine::Component {
public:
    static constexpr int MaximumParticles = 80;
    /// How many icons stand for an amount that is too large to count.
    static constexpr int FixedAmount = 40;

    Engine::Event<> OnParticleReachedDestination;
    /// The icons in flight were destroyed without arriving.
    Engine::Event<> OnParticleStop;

    /// Starts a run from a point of the screen, or from random ones. Returns the capped amount, even when inactive.
    virtual int CreateAndPlay(int amount, std::optional<Engine::Vec2> origin = std::nullopt);
    void StopParticles();

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override { StopParticles(); }

    virtual Engine::Ref<Engine::SceneObject> Destination() { return destination; }
    /// For subclasses that find their destination late: keeps it, and puts the hidden shine on it.
    Engine::Ref<Engine::SceneObject> AimAt(Engine::Ref<Engine::SceneObject> target);

    Engine::Ref<Engine::SceneObject> destination;
    Engine::Ref<Engine::SceneObject> shineOnDie;

private:
    Engine::Routine CreateParticles(int amount, std::optional<Engine::Vec2> origin);
    Engine::Routine Fly(Engine::Ref<Engine::SceneObject> target, std::optional<Engine::Vec2> origin);
    Engine::Routine Shine(Engine::Ref<Engine::SceneObject> target);
    Engine::Ref<Engine::SceneObject> CreateParticle(Engine::Vec2 origin);
    void Arrive(Engine::Ref<Engine::SceneObject> particle);
    Engine::Vec2 RandomOrigin() const;

    Engine::Ref<Engine::SceneObject> sprite;
    Engine::Ref<Engine::SceneObject> rays;
    /// Lengths are in design pixels, and ranges are [minimum, maximum].
    Engine::Vec2 safeBorderRange{200, 400};
    Engine::Vec2 randomOriginPoint{-60, 60};
    float creationTimeSpan = 0.6f;
    float scaleVariance = 0.2f;
    float speed = 2600;
    /// Multiplies the speed, by the fraction of the way covered.
    Engine::Curve acceleration{{{0, 0.25f}, {1, 1.4f}}};
    float shineTime = 0.12f;
    std::vector<const Engine::AudioClip*> soundWhenDie;

    std::vector<Engine::Ref<Engine::SceneObject>> fakeParticles;
};
