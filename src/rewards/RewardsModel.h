#pragma once

#include "engine/core/Fields.h"

/// Where the player stands in the calendar of daily rewards.
struct RewardsModel {
    void Describe(Engine::Fields& fields) {
        fields("launchRocketRewardIndex", launchRocketRewardIndex);
        fields("dailyRewardIndex", dailyRewardIndex);
        fields("nextDailyRewardTime", nextDailyRewardTime);
    }

    /// Only kept because older saves have it.
    int launchRocketRewardIndex = -1;
    /// The row that is handed out next.
    int dailyRewardIndex = 0;
    /// The earliest local time of the next claim.
    Engine::DateTime nextDailyRewardTime;
};
