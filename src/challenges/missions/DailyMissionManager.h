#pragma once

#include "challenges/missions/DailyMissionEvent.h"
#include "challenges/missions/PlayerMissions.h"
#include "foundation/routines/UniqueCoroutine.h"

/// Runs the daily missions from the first visit of the challenge centre on. It keeps a tracker for each unfinished
/// mission, pays claims, sells replacements and refills the slots whose cooldown ends.
///
/// Missions are named by their instance id. Trackers and slots are up to date before any event is raised.
class DailyMissionManager final : public Engine::Tracked {
public:
    Engine::Event<const MissionProgress&> OnMissionProgressUpdate;
    /// Follows the progress that reached the goal.
    Engine::Event<const std::string&> OnMissionComplete;
    Engine::Event<const std::string&> OnMissionRewardClaimed;
    /// Carries the old mission, then the new one.
    Engine::Event<const std::string&, const std::string&> OnMissionReplaced;
    Engine::Event<> OnCooldownFinished;

    explicit DailyMissionManager(PlayerMissions& playerMissions) : missions(playerMissions) {}

    /// Starts now, or at the first visit.
    void Initialize();
    void Dispose();

    Engine::TimeSpan CooldownRemaining() const { return missions.CooldownRemaining(); }
    std::vector<Engine::DateTime> CooldownDates() const { return missions.DailyMissionsCooldownDates(); }

    /// Announces progress that is already in the mission's record.
    void HandleProgressUpdate(const MissionProgress& progress);
    /// It is for the caller to see that the mission is complete.
    void ClaimMissionReward(std::string_view missionInstanceId);
    /// Asks the player whether to replace it, at the price that holds now.
    void ReplaceMission(const std::string& missionInstanceId);
    /// Does nothing if the cost cannot be paid or the mission is no longer active.
    void ConfirmReplaceMission(const std::string& missionInstanceId, int cost);
    /// Waits for the earliest cooldown date, if there is one.
    void StartEvaluteCooldownRoutine();

private:
    void InitializeMissions();
    void StartMission(const std::shared_ptr<DefinedDailyMission>& mission);
    void StopMission(const std::string& missionInstanceId);
    Engine::Routine EvaluateCooldown();
    void FinishCooldown();

    PlayerMissions& missions;
    std::map<std::string, std::shared_ptr<DailyMissionEvent>> missionEventListeners;
    UniqueCoroutine cooldownRoutine;
};
