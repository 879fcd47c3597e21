#pragma once

#include "engine/core/Fields.h"

struct DailyMission;

/// One daily mission as it was rolled for this player, with its progress.
struct DefinedDailyMission {
    DefinedDailyMission() = default;
    /// Rolls the reward, which is an item or hard currency and never both, and then the goal.
    DefinedDailyMission(const DailyMission& mission, int unlockedHangars, bool rewardCards, bool rewardBatteries);

    /// Throws InvalidOperation if the table no longer has the row.
    const DailyMission& Mission() const;
    bool IsComplete() const { return progress == objective; }
    float ProgressRatio() const { return static_cast<float>(progress) / static_cast<float>(objective); }
    /// Progress stops at the goal.
    void UpdateObjective(int count) { progress += std::min(count, objective - progress); }

    void Describe(Engine::Fields& fields) {
        fields("missionInstanceId", missionInstanceId);
        fields("missionId", missionId);
        fields("objective", objective);
        fields("progress", progress);
        fields("hardCurrencyReward", hardCurrencyReward);
        fields("rewardIds", rewardIds);
        fields("startDate", startDate);
    }

    /// A GUID, by which everything else names this mission.
    std::string missionInstanceId;
    /// The row of the missions table that it was rolled from.
    std::string missionId;
    int objective = 0;
    int progress = 0;
    int hardCurrencyReward = 0;
    std::vector<std::string> rewardIds;
    Engine::DateTime startDate;
};

/// The saved state of the daily missions. All dates are UTC.
struct PlayerMissionsModel {
    void Describe(Engine::Fields& fields) {
        fields("dailyMissions", dailyMissions);
        fields("dailyMissionsCooldownDates", dailyMissionsCooldownDates);
        fields("dailyMissionFreeReplaceDate", dailyMissionFreeReplaceDate);
        fields("hasVisitedMissionCenter", hasVisitedMissionCenter);
        fields("completedMissionCount", completedMissionCount);
    }

    /// In slot order.
    std::vector<std::shared_ptr<DefinedDailyMission>> dailyMissions;
    /// When the slots that claims have emptied may be filled again, ascending.
    std::vector<Engine::DateTime> dailyMissionsCooldownDates;
    /// The last replacement. It starts a day back, so that the first one is free at once.
    Engine::DateTime dailyMissionFreeReplaceDate = Engine::DateTime::UtcNow().AddDays(-1);
    bool hasVisitedMissionCenter = false;
    int completedMissionCount = 0;
};
