/*
 * Switches effect objects on and off to match the leader's boost. The container maps effects to
 * the marked objects below it and hides them. The manager evaluates the leader at its own start,
 * when a boost starts and when the leader changes, then shows the object of each active skill that
 * has one. It remembers the boosted leader so that it can stop listening to that one when the
 * effects are cleared.
 */
#include "production/boosts/BoostFx.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/render/ParticleSystem.h"
#include "gamedata/leaders/SuperWorkerBalance.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"

ENGINE_REGISTER(BoostFx);
ENGINE_REGISTER(BoostFxContainer);
ENGINE_REGISTER(BoostFxManager);

void BoostFx::Describe(Engine::Fields& fields) {
    fields("boostEffect", boostEffect);
}

void BoostFxContainer::OnCreate() {
    // The search includes inactive objects, so effects that are switched off in the scene are
    // found as well. If two share an effect, emplace keeps the first.
    for (const auto& fx : GetAllInChildren<BoostFx>(Engine::Search::IncludeInactive)) {
        boostFxCollection.emplace(fx->BoostEffect(), fx);
    }
    HideAll();
}

Engine::Ref<BoostFx> BoostFxContainer::Find(WorkerBoostEffect effect) const {
    const auto found = boostFxCollection.find(effect);
    return found == boostFxCollection.end() ? nullptr : found->second;
}

Engine::Ref<Engine::ParticleSystem> BoostFxContainer::Particles(WorkerBoostEffect effect) const {
    const auto fx = Find(effect);
    // The particle system is looked up on the marked object itself.
    return fx ? fx->Get<Engine::ParticleSystem>() : nullptr;
}

void BoostFxContainer::HideAll() const {
    for (const auto& [effect, fx] : boostFxCollection) {
        fx->SetActive(false);
    }
}

void BoostFxManager::Describe(Engine::Fields& fields) {
    fields("boostFxs", boostFxs);
}

void BoostFxManager::OnStart() {
    const auto hangar = SpaceCenterSession::Current();
    GameSession::Current()->SuperWorkerManager().OnSuperWorkerBoostStart.Add(this, &BoostFxManager::EvaluateBoostFXs);
    hangar->OnSuperWorkerChanged.Add(this, [this](SuperWorker& leader) {
        // The default leader is in no hangar, so the evaluation alone would leave the old effects on.
        ClearBoostFXs();
        EvaluateBoostFXs(leader);
    });
    // A boost may already be running when this starts, and its start event would then have been
    // missed.
    EvaluateBoostFXs(hangar->SuperWorker());
}

void BoostFxManager::EvaluateBoostFXs(SuperWorker& leader) {
    // Leaves before clearing, so a boost that starts for a leader elsewhere does not hide the
    // effects shown here.
    if (leader.CurrentHangar() != SpaceCenterSession::Current()->Id()) {
        return;
    }
    // Clearing first also removes the earlier OnBoostEnd handler, so that repeated starts do not
    // pile up handlers.
    ClearBoostFXs();
    if (!leader.BoostManager().BoostActive()) {
        return;
    }
    activeSuperWorkerBoost = leader;
    leader.BoostManager().OnBoostEnd.Add(this, &BoostFxManager::ClearBoostFXs);
    for (const auto& ability : leader.Balance().Actives()) {
        // A skill without an object in the container is passed over.
        if (const auto fx = boostFxs->Find(ability.Id())) {
            fx->SetActive(true);
        }
    }
}

void BoostFxManager::ClearBoostFXs() {
    if (activeSuperWorkerBoost) {
        // Uses the remembered leader, because after a change the current one is no longer the one
        // that was subscribed to.
        activeSuperWorkerBoost->BoostManager().OnBoostEnd.RemoveAll(this);
    }
    boostFxs->HideAll();
}
