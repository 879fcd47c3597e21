#pragma once

#include "gamedata/ids/CurrencyEarnSource.h"
#include "gamedata/ids/ResearchId.h"
#include "missions/objectives/ObjectiveState.h"

/// Owns the active objective of one hangar for one mission and moves it along the chain: rocket build, launch,
/// mission end. The hangar need not be on screen. Its subscriptions end with it.
class ObjectiveManager final : public Engine::Tracked {
public:
    /// The next state has started by the time that the previous one's completion is announced.
    Engine::Event<MainObjectiveState&> OnObjectiveStart;
    Engine::Event<ObjectiveStateEnum> OnObjectiveCompleted;
    Engine::Event<SubObjectiveState&> OnSubObjectiveStart;
    Engine::Event<RocketBuildObjectiveStateEnum> OnSubObjectiveCompleted;

    explicit ObjectiveManager(::GameInfo& hangar) : gameInfo(hangar) {}

    /// Restores the saved state without starting it.
    void Initialize();
    void StartProgress();

    /// Counts an earning, unless tracking is off, it is a gift, or the objective is timed.
    void UpdateProgress(Number value, CurrencyEarnSource source);
    void ForceUpdateProgress(Number value);
    void ResetProgress();

    /// Null once the mission has ended.
    std::shared_ptr<MainObjectiveState> ActiveState() const { return activeState; }
    ::GameInfo& GameInfo() const { return gameInfo; }
    bool TrackProgress() const { return trackProgress; }
    void SetTrackProgress(bool track);

private:
    std::shared_ptr<MainObjectiveState> RestoreState() const;
    void SetMissionGoal(std::shared_ptr<MainObjectiveState> state);
    void NextGoal(bool isFinal);
    void EvaluateResearches(ResearchId research);

    ::GameInfo& gameInfo;
    std::shared_ptr<MainObjectiveState> activeState;
    bool trackProgress = true;
};
