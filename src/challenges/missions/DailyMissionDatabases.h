#pragma once

#include "foundation/data/GenericJSONDatabase.h"
#include "gamedata/ids/DailyMissionDifficulty.h"

#include <array>
#include <span>

struct DropTable;

namespace Engine {
class Sprite;
}

/// What a mission may pay: a card prize by one chance, failing that a battery by another, failing that hard currency.
struct DailyMissionReward {
    /// Rolled anew at each call.
    int CreditsReward() const;
    const DropTable& BatteryDropTable() const;
    const DropTable& CardDropTable() const;
    void Describe(Engine::Fields& fields);

    std::string id;
    int minCredits = 0;
    int maxCredits = 0;
    double batteryDropRate = 0;
    double cardDropRate = 0;
    std::string batteryDropTableId;
    std::string crateDropTableId;
};

struct DailyMissionRewardList {
    /// Throws InvalidOperation for an unknown id.
    const DailyMissionReward& GetById(std::string_view id) const;
    void Describe(Engine::Fields& fields) { fields("rewards", rewards); }

    std::vector<DailyMissionReward> rewards;
};

/// The weight of each difficulty for the next mission, while the others add up to a given difficulty.
struct DailyMissionChance {
    /// Indented JSON, for logs.
    std::string ToString() const;
    void Describe(Engine::Fields& fields);

    int currentDifficultySum = 0;
    float easyChance = 0;
    float mediumChance = 0;
    float hardChance = 0;
    float veryHardChance = 0;
};

struct DailyMissionChanceList {
    /// Both throw InvalidOperation for a sum without a row.
    const DailyMissionChance& GetBySum(int sum) const;
    DailyMissionDifficulty GetMissionTierBySum(int sum) const;
    void Describe(Engine::Fields& fields) { fields("missionChances", missionChances); }

    std::vector<DailyMissionChance> missionChances;
};

/// A mission that can be rolled: one kind of task at one difficulty.
struct DailyMission {
    /// In the player's language.
    std::string MissionName() const;
    std::string MissionDescription() const;
    const Engine::Sprite* Icon() const;
    const DailyMissionReward& Reward() const;
    /// Indented JSON, for logs.
    std::string ToString() const;
    void Describe(Engine::Fields& fields);

    std::string id;
    /// The kind of task, which picks the tracker and the icons.
    std::string missionNumber;
    std::string missionName;
    std::string missionDescription;
    DailyMissionDifficulty difficulty = DailyMissionDifficulty::Easy;
    std::string rewardId;
    /// A dynamic goal is about this much for each available hangar; any other lies in the range.
    int baseObjective = 0;
    int minObjectiveRange = 0;
    int maxObjectiveRange = 0;
    bool isDynamic = false;
};

struct DailyMissionList {
    /// The mission numbers whose rows a draw leaves out.
    using Excluded = std::span<const std::string>;

    /// Throws InvalidOperation for an unknown id.
    const DailyMission& GetById(std::string_view id) const;
    /// Null for an unknown id.
    const DailyMission* TryGetById(std::string_view id) const;

    /// These throw std::out_of_range when no row is left to draw.
    const DailyMission& GetRandom(Excluded exclude) const;
    const DailyMission& GetRandomByDifficulty(DailyMissionDifficulty difficulty, Excluded exclude) const;
    const DailyMission& GetRandomByDifficultySum(int sum, Excluded exclude) const;

    void Describe(Engine::Fields& fields) { fields("missions", missions); }

    std::vector<DailyMission> missions;
};

struct DailyMissionDatabase final : GenericJSONDatabase<DailyMissionDatabase, DailyMissionList> {
    static constexpr std::string_view Path = "DailyMissions";
    /// The mission numbers that rows may use.
    static constexpr auto ValidMissions = std::to_array<std::string_view>(
        {"mission_00", "mission_09", "mission_10", "mission_11", "mission_13", "mission_14", "mission_15", "mission_20",
         "mission_22", "mission_23", "mission_24"});
};

struct DailyMissionChanceDatabase final : GenericJSONDatabase<DailyMissionChanceDatabase, DailyMissionChanceList> {
    static constexpr std::string_view Path = "DailyMissionsChances";
};

struct DailyMissionRewardDatabase final : GenericJSONDatabase<DailyMissionRewardDatabase, DailyMissionRewardList> {
    static constexpr std::string_view Path = "DailyMissionsRewards";
};
