/*
 * Creates the workers of one area and keeps the list of their ids in the saved floor in step.
 * Initialize goes through the saved ids first and then fills the free slots with random members of
 * the leader's team. Upgrades and unlocking call the same filling step, and a change of leader
 * empties both lists before it. New workers are made in Add, which announces them to the area.
 */
#include "production/areas/WorkAreaWorkerManager.h"

#include "app/SpaceCenterSession.h"
#include "gamedata/leaders/SuperWorkerTeam.h"
#include "leaders/SuperWorker.h"
#include "production/areas/BaseWorkArea.h"
#include "production/workers/Worker.h"

namespace {

SuperWorkerTeam& LeadersTeam() {
    return SpaceCenterSession::Current()->SuperWorker().Team();
}

} // namespace

WorkAreaWorkerManager::WorkAreaWorkerManager(Engine::Prototype<Worker> workerTemplate, BaseWorkArea& area)
    : workerObjectTemplate(workerTemplate), workArea(area) {
    SpaceCenterSession::Current()->OnSuperWorkerChanged.Add(this, &WorkAreaWorkerManager::ReplaceCrew);
    area.OnLevelUpgrade.Add(this, &WorkAreaWorkerManager::FillMissingWorkers);
    area.OnUnlock.Add(this, &WorkAreaWorkerManager::FillMissingWorkers);
}

void WorkAreaWorkerManager::Initialize() {
    SuperWorkerTeam& team = LeadersTeam();
    const Workstation kind = workArea.Workstation();
    // A reference into the saved floor, so an id replaced in the loop below is saved as well.
    std::vector<std::string>& savedIds = workArea.FloorData().activeWorkers;
    team.InitializeRandomTeamsCollections(savedIds, kind);
    for (std::string& id : savedIds) {
        const WorkerInfo* member = team.FindWorker(id, kind);
        // The current team may have no such member for this workstation. A random one then takes
        // the slot, and its id replaces the old one.
        if (!member) {
            member = &team.GetRandomWorker(kind);
            id = member->id;
        }
        // The id is already in the list. Adding it again would also make the vector grow while
        // this loop walks it.
        Add(*member, true);
    }
    FillMissingWorkers();
}

void WorkAreaWorkerManager::Add(const WorkerInfo& info, bool loadingFromModel) {
    std::vector<std::string>& savedIds = workArea.FloorData().activeWorkers;
    // With four saved ids and three slots, the fourth worker is not made and the mismatch is
    // logged.
    if (!workArea.WorkerSlotAvailable()) {
        Engine::Log::Warning("Worker count inconsistency. Persistence has {0} while balance allows {1}.",
                             savedIds.size(), workArea.SlotsCount());
        return;
    }
    const Engine::Ref<Worker> worker = workerObjectTemplate.Instantiate(&workArea.Object());
    // The index is the crew's size before this worker joins, so the first one gets 0.
    worker->Setup(workArea, info, static_cast<int>(workers.size()));
    if (!loadingFromModel) {
        savedIds.push_back(info.id);
    }
    // Listed before the event, so that a listener finds the new worker in Workers().
    workers.push_back(worker);
    OnWorkerCreated.Raise(*worker);
}

void WorkAreaWorkerManager::FillMissingWorkers() {
    // A locked area gets no new workers here. Unlocking it calls this again.
    while (!workArea.IsLocked() && workArea.WorkerSlotAvailable()) {
        Add(LeadersTeam().GetRandomWorker(workArea.Workstation()), false);
    }
}

void WorkAreaWorkerManager::ReplaceCrew() {
    // The member list is emptied before the first dismissal, so whoever asks for the crew
    // meanwhile finds none.
    for (const auto& worker : std::exchange(workers, {})) {
        worker->Dismiss();
    }
    // Cleared before the refill, or the new ids would be added behind the old ones. The event also
    // comes first, so that listeners let go of the old crew before they hear of the new one.
    workArea.FloorData().activeWorkers.clear();
    OnWorkersCleared.Raise();
    FillMissingWorkers();
}
