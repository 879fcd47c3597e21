#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

struct DailyRewardDatabaseEntry;
struct RewardsModel;

/// The player's two schedules of free rewards: a chest for each launch, and a row of the calendar for each local day.
class Rewards {
public:
    /// A row has been handed out; it is not paid yet.
    Engine::Event<> OnDailyRewardObtained;

    /// The id of the chest that a launch pays; launches are counted from 1, and nothing comes before that.
    static std::optional<std::string> GetLaunchReward(int rocketsLaunched, bool ignoreTutorialChests);
    /// For the launch that is not counted yet, leaving the tutorial's chests aside.
    static std::optional<std::string> GetNextLaunchReward();

    explicit Rewards(RewardsModel& savedModel) : model(savedModel) {}

    /// The row that is handed out next. A saved index that the calendar does not have starts it again.
    int CurrentDailyRewardIndex() const;
    void SetCurrentDailyRewardIndex(int index);

    /// In local time, and no more than a day ahead (see GameClock::Hold).
    Engine::DateTime NextDailyRewardTime() const;
    void SetNextDailyRewardTime(Engine::DateTime time);
    /// The time that passes until then, also over a change of daylight saving.
    Engine::TimeSpan DailyRewardTimeLeft() const { return NextDailyRewardTime().ToUtc() - Engine::DateTime::UtcNow(); }
    bool IsRewardAvailable() const { return DailyRewardTimeLeft() <= Engine::TimeSpan(); }

    /// Hands out the next row for the caller to pay, or null until midnight. Days that were missed skip no row.
    const DailyRewardDatabaseEntry* GetNextDailyReward();

private:
    RewardsModel& model;
};
