#pragma once

#include "challenges/missions/PlayerMissionsModel.h"
#include "inventory/lootboxes/LootBox.h"

struct PlayerModel;

/// The player's mission slots. Each holds a mission or, after a claim, waits for a cooldown date. It only keeps the
/// saved record in order: DailyMissionManager counts progress, pays and announces.
class PlayerMissions {
public:
    using Missions = std::vector<std::shared_ptr<DefinedDailyMission>>;

    static constexpr Engine::TimeSpan MissionCooldownTime{4 * 3600 * Engine::TimeSpan::TicksPerSecond};
    static constexpr Engine::TimeSpan FreeReplaceCooldownTime{24 * 3600 * Engine::TimeSpan::TicksPerSecond};
    /// The rows that a player is given first.
    static constexpr std::array TutorialMissions{"92", "88", "0"};

    /// Those of the running session's player.
    static PlayerMissions& Current();
    static int MaxMissions();
    /// How many claims earn a chest; at least one.
    static int MissionsToReward();
    /// Those chests, for as long as the inventory holds them.
    static std::vector<LootBox> UnopenedChests();
    /// Drops the saved missions whose rows the table no longer has.
    static void CheckMissionsConsistency(PlayerModel& playerModel);

    explicit PlayerMissions(PlayerMissionsModel& savedModel) : model(savedModel) {}

    /// In slot order.
    const Missions& DailyMissions() const { return model.dailyMissions; }
    /// Throws InvalidOperation if no active mission has the id.
    std::shared_ptr<DefinedDailyMission> GetDailyMissionByInstanceId(std::string_view instanceId) const;
    int CompletedMissionsCount() const { return model.completedMissionCount; }

    /// The earliest first, the one at each place in the queue no more cooldowns ahead than its place: one further ahead
    /// is held there (see GameClock::Hold).
    std::vector<Engine::DateTime> DailyMissionsCooldownDates() const;
    void ClearCooldowns() { model.dailyMissionsCooldownDates.clear(); }
    /// Until the earliest date; far below zero when there is none.
    Engine::TimeSpan CooldownRemaining() const;
    bool HasActiveCooldown() const { return CooldownRemaining() > Engine::TimeSpan{}; }

    Engine::DateTime DailyMissionFreeReplaceDate() const { return model.dailyMissionFreeReplaceDate; }
    void SetDailyMissionFreeReplaceDate(Engine::DateTime date) { model.dailyMissionFreeReplaceDate = date; }
    /// A day after the last replacement; one dated after now counts as made when the clock was seen behind it.
    bool HasFreeReplace() const;

    bool HasVisitedMissionCenter() const { return model.hasVisitedMissionCenter; }
    void VisitChallengeCenter() { model.hasVisitedMissionCenter = true; }

    /// Rolls a mission for every slot that neither has one nor is cooling down.
    void FillMissions();
    /// Puts the tutorial's missions in place of whatever is active.
    void FillMissionsTutorial();

    /// These two throw std::out_of_range, and change nothing, if no active mission has the id.
    void ClaimMissionReward(std::string_view missionInstanceId);
    /// Gives the new mission's instance id.
    std::string ReplaceMission(std::string_view missionInstanceId);

private:
    /// Rolls a mission of another kind than these, at a difficulty that balances theirs.
    static std::shared_ptr<DefinedDailyMission> GenerateNewMission(const Missions& activeMissions);

    Missions::iterator SlotOf(std::string_view missionInstanceId);
    void EvaluateCooldowns();
    /// As the queue reads them, the earliest first.
    void SaveCooldownDates(const std::vector<Engine::DateTime>& dates);
    void AddCooldownDate();
    void EvaluateSuperMissionLootBoxReward() const;

    PlayerMissionsModel& model;
};
