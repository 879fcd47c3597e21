/*
 * Runs a table of launch numbers through the launch reward rule and compares the chest that comes
 * back, with the tutorial chests counted or ignored.
 */
#include "rewards/Rewards.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchRewards, EveryTenthLaunchPaysTheBigChestAndTheFifthTheMedium) {
    const struct {
        int launch;
        // Launch 10 pays launch_chest_01 while the tutorial chests count and launch_chest_02 once
        // they are ignored.
        bool ignoreTutorialChests;
        std::optional<std::string> chest;
    } cases[] = {
        {0, false, std::nullopt},         {-3, true, std::nullopt},       {1, false, "launch_chest_00"},
        {2, false, "tutorial_chest_00"},  {2, true, "launch_chest_00"},   {3, false, "tutorial_chest_01"},
        {5, false, "launch_chest_01"},    {10, false, "launch_chest_01"}, {10, true, "launch_chest_02"},
        {11, false, "launch_chest_00"},   {15, true, "launch_chest_01"},  {20, false, "launch_chest_02"},
        {1000, false, "launch_chest_02"},
    };
    for (const auto& [launch, ignoreTutorialChests, chest] : cases) {
        EXPECT_EQ(Rewards::GetLaunchReward(launch, ignoreTutorialChests), chest) << launch;
    }
}

} // namespace
