#pragma once

#include "engine/core/DateTime.h"
#include "production/hangar/GameInfoModel.h"
#include "production/hangar/HangarModifiersManager.h"

class HangarResearchInfo;
class SuperWorker;

/// One unlocked hangar, whether or not it is on screen: its saved record, to which every change goes straight, with
/// the research, the leader and the modifiers that follow from it. It lives as long as the session.
class GameInfo final : public Engine::Tracked {
public:
    static constexpr int FirstLevel = GameInfoModel::FirstLevel;
    static constexpr int MinimumLevel = GameInfoModel::MinimumLevel;
    static constexpr int MaximumFloors = GameInfoModel::MaximumFloors;

    explicit GameInfo(GameInfoModel& savedModel);
    ~GameInfo() override;

    GameInfoModel& Model() const { return model; }
    std::string ToString() const { return model.ToString(); }
    ::HangarId HangarId() const { return model.hangarId; }
    int RegionId() const;

    bool HasVisitedHangar() const { return model.HasVisitedHangar(); }
    int Level() const { return model.level; }
    int RealLevel() const { return model.RealLevel(); }
    void SetMinimumLevel() { model.level = MinimumLevel; }
    void LevelUp() { ++model.level; }

    Floor& Elevator() const { return model.elevator; }
    Floor& Deliverer() const { return model.deliver; }
    std::deque<Floor>& Floors() const { return model.floors; }
    int FloorCount() const { return static_cast<int>(model.floors.size()); }
    void AddFloor() { model.floors.emplace_back(FloorCount()); }
    /// Work areas hold on to their floors, so remove one only while the hangar is not on screen.
    void RemoveFloor(const Floor& floor);
    Floor& GetLastFloor() const { return model.floors.at(model.floors.size() - 1); }
    ::RocketSave& RocketSave() const { return model.rocketSave; }
    /// The coins a second that the slowest link of the chain allows, without boosts of any kind.
    Number ProductionPerSecond() const;

    const std::shared_ptr<MainObjective>& CurrentObjective() const { return model.currentObjective; }
    const std::shared_ptr<RocketBuildObjective>& CurrentRocketBuildObjective() const {
        return model.currentRocketBuildObjective;
    }
    void SetObjective(std::shared_ptr<MainObjective> objective);
    void SetRocketBuildObjective(std::shared_ptr<RocketBuildObjective> objective);
    /// These work the goal out again, after research has changed it.
    void UpdateObjective() const;
    void UpdateRocketBuildObjective() const;
    void ResetObjectives() const;

    std::int64_t LastGameTime() const { return model.lastGameTime; }
    Engine::DateTime LastGameTimeDate() const { return Engine::DateTime::FromBinary(model.lastGameTime); }
    void UpdateLastGameTime() { SetLastGameTime(Engine::DateTime::UtcNow()); }
    void SetLastGameTime(Engine::DateTime time) { model.lastGameTime = time.ToBinary(); }
    bool ClaimedIdleReward() const { return model.claimedIdleReward; }
    void SetIdleRewardClaimed(bool claimed) { model.claimedIdleReward = claimed; }
    float FuelTimeRewardedByUniverseMap() const { return model.fuelTimeRewardedByUniverseMap; }
    void SetFuelTimeRewardedByUniverseMap(float seconds) { model.fuelTimeRewardedByUniverseMap = seconds; }
    bool FuelTimerInteractedOnce() const { return model.fuelTimerInteractedOnce; }
    void SetFuelTimerInteractedOnce(bool interacted) { model.fuelTimerInteractedOnce = interacted; }
    bool HasAdvancedObjectiveIdle() const { return hasAdvancedObjectiveIdle; }
    void SetHasAdvancedObjectiveIdle(bool advanced) { hasAdvancedObjectiveIdle = advanced; }

    HangarResearchInfo& HangarResearches() const { return *hangarResearches; }
    HangarModifiersManager& ModifiersManager() const { return *modifiersManager; }
    ::SuperWorker& SuperWorker() const { return *superWorker; }
    /// Saves the leader's id and puts its passive skills into effect at once.
    void SetSuperWorker(::SuperWorker& leader);

private:
    std::vector<IHangarModifiers*> ModifierSources() const;

    GameInfoModel& model;
    std::unique_ptr<HangarResearchInfo> hangarResearches;
    Engine::Ref<::SuperWorker> superWorker;
    std::unique_ptr<HangarModifiersManager> modifiersManager;
    bool hasAdvancedObjectiveIdle = false;
};
