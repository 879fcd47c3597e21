/*
 * Works directly on a hangar's saved record and derives research, leader and modifiers from it.
 * The record is held by reference, so it must outlive this object, and setters write into it
 * without a separate save step here. The modifiers combine the research with the leader's passive
 * skills, and a change of leader has to go through SetSuperWorker to keep record, leader and
 * modifiers in agreement. ProductionPerSecond joins those modifiers with the global ones and the
 * balance rows.
 */
#include "production/hangar/GameInfo.h"

#include "app/GameSession.h"
#include "foundation/Mathn.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "research/ResearchInfo.h"

namespace {

/// A damaged save may name a leader that the player does not own; the default leader then takes over.
SuperWorker& FindLeader(GameInfoModel& model) {
    SuperWorkerManager& leaders = GameSession::Current()->SuperWorkerManager();
    if (const auto leader = leaders.TryGetSuperWorker(model.superWorkerId)) {
        return *leader;
    }
    Engine::Log::Warning("Hangar {} names the unknown leader {}.", model.hangarId, model.superWorkerId);
    // The default id is written back into the record, so the next lookup succeeds without a
    // warning. Taking it from a fresh model keeps the default defined in one place.
    model.superWorkerId = GameInfoModel().superWorkerId;
    return leaders.GetSuperWorker(model.superWorkerId);
}

} // namespace

// Members are initialised in the order of their declaration, and this one matters: ModifierSources
// runs on the unfinished object and reads both hangarResearches and superWorker, so
// modifiersManager has to come last.
GameInfo::GameInfo(GameInfoModel& savedModel)
    : model(savedModel), hangarResearches(std::make_unique<HangarResearchInfo>(model.hangarResearches, model.hangarId)),
      superWorker(FindLeader(model)), modifiersManager(std::make_unique<HangarModifiersManager>(ModifierSources())) {}

GameInfo::~GameInfo() = default;

int GameInfo::RegionId() const {
    return BalanceDatabase::Instance().GetRegion(HangarId());
}

void GameInfo::RemoveFloor(const Floor& floor) {
    // Compares addresses, not contents, so the argument must be the very record that Floors()
    // holds. A copy with equal values is not found, and nothing is removed.
    const auto found = std::ranges::find(model.floors, &floor, [](const Floor& entry) { return &entry; });
    if (found != model.floors.end()) {
        model.floors.erase(found);
    }
}

Number GameInfo::ProductionPerSecond() const {
    BalanceDatabase& balance = BalanceDatabase::Instance();
    const HangarModifiersManager& global = GameSession::Current()->GlobalHangarModifiers();
    const auto rateOf = [&](const Floor& floor, const IWorkAreaBalance* row) {
        // A locked area yields zero, so a locked elevator or deliverer brings the whole result to
        // zero. The crew size comes from the balance row, not from the workers actually placed.
        return floor.locked ? Number::Zero : row->GetTechPerSecond(row->WorkerCount(), *modifiersManager, global);
    };
    const Number floors = Mathn::Sum(Floors(), [&](const Floor& floor) {
        return rateOf(floor, balance.GetEngineerBalance(HangarId(), floor.floorNumber, floor.level));
    });
    // Floors work side by side and are summed, while the three stages follow one another: floors
    // of 30 and 50 give 80, and with an elevator at 60 and a deliverer at 100 the result is 60.
    return std::min({rateOf(Deliverer(), balance.GetDelivererBalance(HangarId(), Deliverer().level)),
                     rateOf(Elevator(), balance.GetElevatorBalance(HangarId(), Elevator().level)), floors});
}

void GameInfo::SetObjective(std::shared_ptr<MainObjective> objective) {
    model.currentObjective = std::move(objective);
}

void GameInfo::SetRocketBuildObjective(std::shared_ptr<RocketBuildObjective> objective) {
    model.currentRocketBuildObjective = std::move(objective);
}

void GameInfo::UpdateObjective() const {
    model.currentObjective->SetGoal(HangarId(), RealLevel());
}

void GameInfo::UpdateRocketBuildObjective() const {
    model.currentRocketBuildObjective->SetGoal(HangarId(), RealLevel());
}

void GameInfo::ResetObjectives() const {
    model.currentObjective->Reset();
    model.currentRocketBuildObjective->Reset();
}

void GameInfo::SetSuperWorker(::SuperWorker& leader) {
    superWorker = leader;
    model.superWorkerId = leader.Id();
    // Must follow the assignment of superWorker, from which ModifierSources takes the new passive
    // skills. Update also drops the subscription to the former leader's.
    modifiersManager->Update(ModifierSources());
}

std::vector<IHangarModifiers*> GameInfo::ModifierSources() const {
    // The pointers are borrowed: the research belongs to this object, the passive skills to the
    // leader.
    return {hangarResearches.get(), &superWorker->PassiveBoostManager()};
}
