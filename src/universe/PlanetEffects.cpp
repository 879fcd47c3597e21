/*
 * Drives the star paths and nebulae that accompany the planets. Each manager collects its effects
 * once, finds the one with a planet's hangar id, and either passes it the planet's state or plays
 * its unlocking clip. The effects share one Animate routine, which waits for a signal rather than
 * for the clip's length. The tutorial's nebula is kept apart from the others, as it also depends
 * on the tutorial's progress.
 */
#include "universe/PlanetEffects.h"

#include "app/GameSession.h"
#include "engine/animation/Animator.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "tutorial/TutorialManager.h"
#include "universe/Planet.h"

ENGINE_REGISTER(StarPath);
ENGINE_REGISTER(Nebula);
ENGINE_REGISTER(StarPathManager);
ENGINE_REGISTER(UniverseNebulaManager);

namespace {

using Effects = std::vector<Engine::Ref<PlanetEffect>>;

template <class Effect>
Effects CollectBelow(const Engine::Component& root) {
    // Inactive ones are included because the effects hide by deactivating themselves.
    const auto found = root.GetAllInChildren<Effect>(Engine::Search::IncludeInactive);
    return {found.begin(), found.end()};
}

Engine::Ref<PlanetEffect> FindEffect(const Effects& effects, HangarId hangar) {
    const auto found = std::ranges::find(effects, hangar, &PlanetEffect::HangarId);
    return found == effects.end() ? nullptr : *found;
}

void FollowPlanet(const Effects& effects, const Planet& planet) {
    if (const auto effect = FindEffect(effects, planet.HangarId())) {
        effect->EvaluateState(planet.State());
    }
}

Engine::Routine UnlockIfPresent(Engine::Ref<PlanetEffect> effect) {
    if (effect) {
        co_await effect->Unlock();
    } else {
        // A hangar without an effect still takes one frame, so callers can await the result either
        // way.
        co_await Engine::NextFrame();
    }
}

} // namespace

void PlanetEffect::Describe(Engine::Fields& fields) {
    fields("hangarId", hangarId);
    fields.Action("OnAnimationReadyToLeave", this, &PlanetEffect::OnAnimationReadyToLeave);
}

Engine::Routine PlanetEffect::Unlock() {
    // Has to come before Animate, which ends at once on an inactive object.
    SetActive(true);
    return Animate(PlanetClips::Unlock);
}

Engine::Routine PlanetEffect::Animate(std::string clip) {
    const auto animator = Get<Engine::Animator>();
    if (!animator || !IsActiveInHierarchy()) {
        co_return;
    }
    // Cleared before the clip starts, or the flag left by an earlier clip would end the wait at
    // once. If nothing sets it again, the routine keeps waiting and the animator stays enabled.
    animationEnded = false;
    animator->SetEnabled(true);
    animator->Play(clip);
    co_await Engine::Until([this] { return animationEnded; });
    animator->SetEnabled(false);
}

void StarPath::EvaluateState(HangarState state) {
    SetActive(IsReached(state));
    if (IsActiveInHierarchy()) {
        animationRoutine.Start(Animate(PlanetClips::Unlocked));
    }
}

void Nebula::EvaluateState(HangarState state) {
    // Only ever hides the nebula: a hidden planet leaves it as it is, and a locked one is already
    // in plain view.
    if (state != HangarState::Hidden) {
        SetActive(false);
    }
}

void StarPathManager::OnCreate() {
    starPaths = CollectBelow<StarPath>(*this);
}

void StarPathManager::EvaluateState(const Planet& planet) {
    FollowPlanet(starPaths, planet);
}

Engine::Routine StarPathManager::Unlock(HangarId hangar) {
    return UnlockIfPresent(FindEffect(starPaths, hangar));
}

void UniverseNebulaManager::Describe(Engine::Fields& fields) {
    fields("tutorialNebula", tutorialNebula);
}

void UniverseNebulaManager::OnCreate() {
    nebulas = CollectBelow<Nebula>(*this);
    // Left in the list, it would follow its planet through FollowPlanet whatever the tutorial's
    // progress.
    std::erase(nebulas, tutorialNebula.Get());
}

void UniverseNebulaManager::EvaluateState(const Planet& planet) {
    // Until that step is complete, the tutorial's nebula ignores its planet's state.
    if (planet.HangarId() == tutorialNebula->HangarId() &&
        GameSession::Current()->Tutorial()->IsStepComplete(TutorialSequenceId::Main,
                                                           TutorialStepId::FirstPlanetProgress)) {
        tutorialNebula->EvaluateState(planet.State());
    }
    FollowPlanet(nebulas, planet);
}

Engine::Routine UniverseNebulaManager::Unlock(HangarId hangar) {
    const HangarBalance* next = BalanceDatabase::Instance().GetNextHangar(hangar);
    // A nebula bears the id of the hangar it covers, so the one to open belongs to the hangar
    // after the one unlocked. After the last hangar the search is for Invalid.
    return UnlockIfPresent(FindEffect(nebulas, next ? next->HangarId() : HangarId::Invalid));
}
