/*
 * Shows a rocket growing through its construction steps and keeps a world box around what is
 * visible. SetProgresRatio turns the share built into a step, swaps the visible object if that
 * step is further on, and then measures the box again. The fuel particles are started and stopped
 * separately.
 */
#include "missions/rockets/Rocket.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "missions/rockets/PayloadPart.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(Rocket);

namespace {
constexpr float PuffWidth = 2;
constexpr float PuffParticlesPerUnit = 35;
} // namespace

void Rocket::Describe(Engine::Fields& fields) {
    fields("constructionSteps", constructionSteps);
    fields("fuelParticles", fuelParticles);
    fields.Optional("partsPuffParticles", partsPuffParticles);
}

void Rocket::OnCreate() {
    for (const auto& step : constructionSteps) {
        step->SetActive(false);
    }
    payload = GetInChildren<PayloadPart>(Engine::Search::IncludeInactive);
}

void Rocket::SetProgresRatio(float ratio, bool inProgress) {
    // With 4 steps, a ratio of 0.5 gives step 2, and a ratio of 1 gives 4, which GoToStep clamps
    // to 3, the last index.
    GoToStep(Engine::ToInt(static_cast<float>(constructionSteps.size()) * ratio), inProgress);
    UpdateBounds();
}

void Rocket::GoToStep(int target, bool inProgress) {
    target = std::clamp(target, 0, static_cast<int>(constructionSteps.size()) - 1);
    // The index starts at -1, so the first call shows a step even at ratio 0, and UpdateBounds can
    // rely on one. Repeating a step changes nothing and plays no second puff.
    if (currentStepIndex >= target) {
        return;
    }
    if (activeStep) {
        activeStep->SetActive(false);
    }
    currentStepIndex = target;
    activeStep = constructionSteps.at(static_cast<std::size_t>(target));
    activeStep->SetActive(true);
    if (inProgress && partsPuffParticles) {
        PlayPartsPuff();
    }
}

void Rocket::PlayPartsPuff() {
    // The payload's height stands for the rocket's: at 10, the emitter sits at 5, spans 10 and may
    // hold 350 particles.
    const float height = payload->Object().LocalPosition().y;
    Engine::SceneObject& emitter = partsPuffParticles->Object();
    emitter.SetLocalPosition({emitter.LocalPosition().x, height * 0.5f, emitter.LocalPosition().z});
    partsPuffParticles->SetShapeScale({PuffWidth, height, 1});
    partsPuffParticles->SetMaxParticles(Engine::ToInt(height * PuffParticlesPerUnit));
    partsPuffParticles->Play();
    PlaySound(&SoundEffectsManager::BuildComplete);
}

void Rocket::UpdateBounds() {
    // Starts afresh, or the box would keep the extent of earlier steps.
    bounds = {};
    for (const auto& renderer : activeStep->GetAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    bounds.Encapsulate(payload->GetInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)->WorldBounds());
}

void Rocket::PrepareRocket() {
    StopFuelParticles();
    PlaySound(&SoundEffectsManager::PrepareToLaunch);
}

void Rocket::StartFuelParticles() {
    for (const auto& particles : fuelParticles) {
        particles->Play();
    }
}

void Rocket::StopFuelParticles() {
    for (const auto& particles : fuelParticles) {
        particles->Stop();
    }
}
