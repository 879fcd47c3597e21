#pragma once

#include <optional>
#include <string>

/// The player's schedule of free rewards.
class Rewards {
public:
    /// The id of the chest that a launch pays; launches are counted from 1, and nothing comes before that.
    static std::optional<std::string> GetLaunchReward(int rocketsLaunched, bool ignoreTutorialChests);
    /// For the launch that is not counted yet, leaving the tutorial's chests aside.
    static std::optional<std::string> GetNextLaunchReward();
};
