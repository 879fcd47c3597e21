/*
 * Moves one of four shared effects to the place of a purchase and restarts it there. The
 * workstation chooses the effect, and the lock state of the other areas decides whether the
 * hangar-wide one replaces it.
 */
#include "production/screens/world/WorkAreaParticlesManager.h"

#include "engine/render/ParticleSystem.h"
#include "missions/MissionBuilder.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/ActiveHangar.h"

ENGINE_REGISTER(WorkAreaParticlesManager);

namespace {

/// The effects are single bursts, so they end by themselves.
void PlayAt(Engine::ParticleSystem& effect, const Engine::SceneObject& pivot) {
    effect.Object().SetPosition(pivot.Position());
    effect.SetActive(true);
    effect.Play();
}

} // namespace

void WorkAreaParticlesManager::Describe(Engine::Fields& fields) {
    fields("elevatorParticles", elevatorParticles);
    fields("delivererParticles", delivererParticles);
    fields("platformParticles", platformParticles);
    fields("hangarParticles", hangarParticles);
}

void WorkAreaParticlesManager::PlayParticles(Workstation workstation, const Engine::SceneObject& pivot) {
    // A platform bought while the elevator is locked, or an elevator bought while every floor is
    // locked, falls through to the hangar effect.
    MissionBuilder& builder = ActiveHangar::Builder();
    if (workstation == Workstation::Deliverer) {
        PlayAt(*delivererParticles, pivot);
    } else if (workstation == Workstation::Platform && !builder.ElevatorWorkArea()->IsLocked()) {
        PlayAt(*platformParticles, pivot);
    } else if (workstation == Workstation::Elevator &&
               !std::ranges::all_of(builder.EngineerWorkAreas(), &BaseWorkArea::IsLocked)) {
        PlayAt(*elevatorParticles, pivot);
    } else {
        // The caller's pivot is ignored here, as this effect has its own place in the hangar.
        PlayAt(*hangarParticles, *builder.HangarParticlesPivot());
    }
}
