#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

class PayloadPart;

/// One stage of a rocket's construction: an object that shows the whole rocket so far.
using RocketConstructionStep = Engine::Ref<Engine::SceneObject>;

/// The model of one size of rocket. It shows one construction step at a time, each the whole rocket so far, and never
/// goes back to an earlier one.
class Rocket final : public Engine::Component {
public:
    /// Shows the step for a share of the build; one that is reached in play comes with a puff and a sound.
    void SetProgresRatio(float ratio, bool inProgress);
    /// Stops venting, for the launch.
    void PrepareRocket();
    void StartFuelParticles();
    void StopFuelParticles();

    Engine::Ref<Engine::SceneObject> ActiveStep() const { return activeStep; }
    Engine::Ref<PayloadPart> Payload() const { return payload; }
    /// The object that lifts off.
    Engine::SceneObject& RocketAnimatorContainer() const { return Object().Child(0).Child(0); }
    /// The world box around the origin, the shown step and the payload.
    const Engine::Bounds& Bounds() const { return bounds; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void GoToStep(int target, bool inProgress);
    void PlayPartsPuff();
    void UpdateBounds();

    std::vector<RocketConstructionStep> constructionSteps;
    std::vector<Engine::Ref<Engine::ParticleSystem>> fuelParticles;
    Engine::Ref<Engine::ParticleSystem> partsPuffParticles;

    Engine::Ref<PayloadPart> payload;
    Engine::Ref<Engine::SceneObject> activeStep;
    int currentStepIndex = -1;
    Engine::Bounds bounds;
};
