/*
 * Listens to the leader's boost events and turns them into boosts on the workers of one area.
 * Construction binds to the session's current leader and subscribes to cleared crews and leader
 * changes, while Setup adds the hook for workers created later. A boost start applies the unlocked
 * skills to the whole crew, and a skill upgrade rebuilds a running boost. OnModifiersChange is
 * raised after workAreaBoost has been updated, so listeners that read it then find the new state.
 */
#include "production/boosts/WorkAreaBoostManager.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "production/areas/BaseWorkArea.h"
#include "production/workers/Worker.h"

WorkAreaBoostManager::WorkAreaBoostManager(BaseWorkArea& area) : workArea(area) {
    SetBoostingSuperWorker(SpaceCenterSession::Current()->SuperWorker());
    area.OnWorkersCleared.Add(this, &WorkAreaBoostManager::ClearBoosts);
    GameSession::Current()->SuperWorkerManager().OnSuperWorkerChanged.Add(this,
                                                                          &WorkAreaBoostManager::OnSuperWorkerChanged);
}

void WorkAreaBoostManager::Setup() {
    workArea.OnWorkerCreated.Add(this, &WorkAreaBoostManager::OnWorkerCreated);
}

void WorkAreaBoostManager::SetBoostingSuperWorker(SuperWorker& leader) {
    // Empty only on the first call, from the constructor. Later the old leader's three
    // subscriptions must go first, or its boosts would still switch this area's on and off.
    if (boostingSuperWorker) {
        boostingSuperWorker->OnSkillUpgrade.RemoveAll(this);
        boostingSuperWorker->BoostManager().OnBoostStart.RemoveAll(this);
        boostingSuperWorker->BoostManager().OnBoostEnd.RemoveAll(this);
    }
    boostingSuperWorker = leader;
    leader.OnSkillUpgrade.Add(this, &WorkAreaBoostManager::ReapplyBoosts);
    leader.BoostManager().OnBoostStart.Add(this, &WorkAreaBoostManager::TriggerWorkAreaBoost);
    leader.BoostManager().OnBoostEnd.Add(this, &WorkAreaBoostManager::ClearBoosts);
}

void WorkAreaBoostManager::Boost(std::span<const Engine::Ref<Worker>> workers) {
    // The bonuses are read at this moment, so a later upgrade reaches the workers only through
    // another call, which ReapplyBoosts makes.
    std::vector<::WorkAreaBoost::Skill> skills;
    for (const auto& skill : boostingSuperWorker->ActiveSkills().AllSkills()) {
        if (skill.IsUnlocked()) {
            skills.push_back({skill.Id(), skill.CurrentBonus()});
        }
    }
    workAreaBoost.AddRange(workers, std::move(skills));
    OnModifiersChange.Raise(true);
}

void WorkAreaBoostManager::TriggerWorkAreaBoost() {
    Boost(workArea.Workers());
}

void WorkAreaBoostManager::ClearBoosts() {
    workAreaBoost.Clear();
    OnModifiersChange.Raise(false);
}

void WorkAreaBoostManager::ReapplyBoosts() {
    if (workAreaBoost.IsAnyActive()) {
        // Boost adds to what is running, so the old bonuses are cleared first. Listeners therefore
        // hear false and then true for one upgrade.
        ClearBoosts();
        TriggerWorkAreaBoost();
    }
}

void WorkAreaBoostManager::OnWorkerCreated(Worker& worker) {
    // The crew of a new leader can arrive before the news of the leader does, and must not get the old one's boost.
    const bool isStillLeading = boostingSuperWorker == &SpaceCenterSession::Current()->SuperWorker();
    if (isStillLeading && boostingSuperWorker->BoostManager().BoostActive()) {
        Boost(std::array{Engine::Ref(&worker)});
    }
}

void WorkAreaBoostManager::OnSuperWorkerChanged(const SuperWorkerChange& removed, const SuperWorkerChange& added) {
    if (const auto leader = LeaderArrivingAt(BaseWorkArea::CurrentHangar(), removed, added)) {
        SetBoostingSuperWorker(*leader);
        // What still runs here came from the old leader, whose end event is no longer heard after
        // the switch, so it has to be cleared by hand.
        ClearBoosts();
    }
}
