/*
 * Turns the steps of a worker's cycle into cross-fades, particle effects and visible packages on
 * the body he wears. Setup must come first, since it finds the animator and the references that
 * the other calls use. Walk, Load and Idle give way while isWaitingAnimation is set, which Work
 * brings about through a timed routine when forceWorkTime is on. Boost chooses the effect that
 * WorkComplete plays and remembers the running boost effect, so that DisableBoost can end it.
 */
#include "production/workers/AnimateChar.h"

#include "app/SpaceCenterSession.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Collections.h"
#include "leaders/SuperWorker.h"
#include "production/boosts/BoostFx.h"
#include "production/hangar/ActiveHangar.h"

ENGINE_REGISTER(WorkerAnimationReferences);
ENGINE_REGISTER(AnimateChar);

namespace {

constexpr float TRANSITION_DURATION = 0.1f;

void ShowAndPlay(Engine::ParticleSystem& effect) {
    effect.SetActive(true);
    effect.Play();
}

void StopAndHide(Engine::ParticleSystem* effect) {
    if (effect) {
        effect->Stop();
        effect->SetActive(false);
    }
}

} // namespace

void WorkerAnimationReferences::Describe(Engine::Fields& fields) {
    fields("boostParticles", boostParticles);
    fields("workCompleteParticles", workCompleteParticles);
    fields("workingResources", workingResources);
    fields("workingFuel", workingFuel);
    fields("resourcesCargo", resourcesCargo);
    fields("fuelCargo", fuelCargo);
    fields("resourcesPackage", resourcesPackage);
    fields("fuelPackage", fuelPackage);
}

void AnimateChar::Describe(Engine::Fields& fields) {
    fields("walk", walk);
    fields("load", load);
    fields("loadedWalk", loadedWalk);
    fields("idle", idle);
    fields("work", work);
    fields("commemoration", commemoration);
    fields.Optional("throwCargoParticles", throwCargoParticles);
    fields.Optional("showWorkingParticles", showWorkingParticles);
    fields.Optional("showWorkCompleteParticles", showWorkCompleteParticles);
    fields.Optional("hidePackages", hidePackages);
    fields.Optional("forceWorkTime", forceWorkTime);
    fields.Optional("workTime", workTime);
}

// A pooled body may still show what its last wearer did, so the effect objects are switched on or
// off either way, and packages and effects are cleared at the end.
void AnimateChar::Setup(Engine::SceneObject& body) {
    isWaitingAnimation = false;
    animator = body.GetInChildren<Engine::Animator>(Engine::Search::IncludeInactive);
    animator->SetEnabled(true);
    references = body.GetInChildren<WorkerAnimationReferences>(Engine::Search::IncludeInactive);
    // Gives WorkComplete the plain effect to play until Boost chooses another.
    workComplete = references->workCompleteParticles->Particles(WorkerBoostEffect::None);
    references->workingResources->SetActive(showWorkingParticles);
    references->workingFuel->SetActive(showWorkingParticles);
    references->resourcesCargo->SetActive(throwCargoParticles);
    references->fuelCargo->SetActive(throwCargoParticles);
    HidePackages();
    Working(false);
}

void AnimateChar::Walk(bool loaded) {
    if (!isWaitingAnimation) {
        PlayAny(loaded ? loadedWalk : walk);
        ShowPackages(loaded);
        Working(false);
    }
}

void AnimateChar::Load() {
    if (!isWaitingAnimation) {
        PlayAny(load);
        Working(false);
    }
}

// Forcing plays the idle state but leaves isWaitingAnimation as it is, so a Walk right after it is
// still refused until the hold ends.
void AnimateChar::Idle(bool force) {
    if (force || !isWaitingAnimation) {
        PlayAny(idle);
        Working(false);
    }
}

void AnimateChar::Work() {
    PlayAny(work);
    Working(true);
    if (forceWorkTime) {
        holding.Start(HoldWorkAnimation());
    }
}

// Runs beside the worker's own routine, which does not wait for it. With a workTime of 2 and an
// unload of 0.5 seconds, the Walk that follows the unload is dropped, not put off.
Engine::Routine AnimateChar::HoldWorkAnimation() {
    isWaitingAnimation = true;
    co_await Engine::Seconds(workTime);
    isWaitingAnimation = false;
}

void AnimateChar::WorkComplete() {
    if (showWorkCompleteParticles) {
        ShowAndPlay(*workComplete);
    }
}

void AnimateChar::Commemoration() {
    HidePackages();
    Working(false);
    animator->CrossFade(commemoration, TRANSITION_DURATION);
}

void AnimateChar::Boost(bool enable) {
    // The old effects go first, because the pointers to them are replaced below and nothing here
    // could stop them afterwards.
    DisableBoost();
    const SuperWorker& leader = SpaceCenterSession::Current()->SuperWorker();
    const WorkerBoostEffect effect = enable && !leader.IsDefault() ? leader.MainActiveSkill() : WorkerBoostEffect::None;
    // A skill without a completion effect of its own falls back to the plain one. The boost effect
    // below has no such fallback and may be null.
    const auto boostedComplete = references->workCompleteParticles->Particles(effect);
    workComplete =
        boostedComplete ? boostedComplete : references->workCompleteParticles->Particles(WorkerBoostEffect::None);
    activeBoostParticle = references->boostParticles->Particles(effect);
    if (activeBoostParticle) {
        ShowAndPlay(*activeBoostParticle);
    }
}

void AnimateChar::DisableBoost() {
    // The boost effect is forgotten, while workComplete is kept because the next WorkComplete
    // shows it again.
    StopAndHide(std::exchange(activeBoostParticle, nullptr));
    StopAndHide(workComplete);
}

void AnimateChar::PlayAny(const std::vector<std::string>& states) const {
    animator->CrossFade(EnumerableExtensions::Random(states), TRANSITION_DURATION);
}

void AnimateChar::HidePackages() const {
    for (const auto* packages : {&references->resourcesPackage, &references->fuelPackage}) {
        for (const auto& package : *packages) {
            package->SetActive(false);
        }
    }
}

void AnimateChar::ShowPackages(bool show) const {
    // Clearing both lists first leaves at most one package visible, even after the phase has
    // changed.
    HidePackages();
    if (show && !hidePackages) {
        const auto& packages = ActiveHangar::IsFuelPhase() ? references->fuelPackage : references->resourcesPackage;
        EnumerableExtensions::Random(packages)->SetActive(true);
    }
}

void AnimateChar::Working(bool isWorking) const {
    if (!isWorking) {
        // The effects of both phases are stopped, since the phase may have changed after they were
        // started.
        for (const auto& effect : {references->resourcesCargo, references->fuelCargo, references->workingResources,
                                   references->workingFuel}) {
            effect->Stop();
        }
        // Packages stay as they are, because Walk may show one just before it calls this.
        return;
    }
    const bool isFuel = ActiveHangar::IsFuelPhase();
    if (throwCargoParticles) {
        (isFuel ? references->fuelCargo : references->resourcesCargo)->Play();
    }
    if (showWorkingParticles) {
        (isFuel ? references->workingFuel : references->workingResources)->Play();
    }
    HidePackages();
}
