#include "rewards/Rewards.h"

#include "app/GameSession.h"
#include "gamedata/Settings.h"
#include "inventory/lootboxes/LootBoxCatalog.h"

std::optional<std::string> Rewards::GetLaunchReward(int rocketsLaunched, bool ignoreTutorialChests) {
    using namespace Settings::LaunchRewards;
    if (rocketsLaunched < 1) {
        return std::nullopt;
    }
    const auto& tutorialChests = LootBoxCatalog::TutorialChests();
    if (!ignoreTutorialChests && tutorialChests.contains(rocketsLaunched)) {
        return std::string(tutorialChests.at(rocketsLaunched));
    }
    const int place = rocketsLaunched % REWARD_CYCLE;
    if (std::ranges::count(BIG_LAUNCH_REWARD, place) > 0) {
        return std::string(LootBoxCatalog::LaunchRocketLootBox02);
    }
    const bool isMedium = std::ranges::count(MEDIUM_LAUNCH_REWARD, place) > 0;
    return std::string(isMedium ? LootBoxCatalog::LaunchRocketLootBox01 : LootBoxCatalog::LaunchRocketLootBox00);
}

std::optional<std::string> Rewards::GetNextLaunchReward() {
    return GetLaunchReward(GameSession::Current()->TotalRocketsLaunched() + 1, true);
}
