/*
 * Picks the chest for a launch and hands out the rows of the daily calendar. The launch part is
 * worked out from the launch number alone and stores nothing. The daily part lives in the saved
 * model, as the index of the next row and the earliest time for it. GetNextDailyReward checks the
 * time, moves both on, raises the event and returns the row, which the caller then has to pay.
 */
#include "rewards/Rewards.h"

#include "app/GameSession.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameClock.h"
#include "gamedata/Settings.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "rewards/RewardsModel.h"
#include "rewards/daily/DailyRewardDatabase.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

/// Where the device's calendar turns, as a time on the game clock.
Engine::DateTime NextMidnight() {
    return Engine::DeviceClock::NextMidnight();
}

} // namespace

std::optional<std::string> Rewards::GetLaunchReward(int rocketsLaunched, bool ignoreTutorialChests) {
    using namespace Settings::LaunchRewards;
    if (rocketsLaunched < 1) {
        return std::nullopt;
    }
    const auto& tutorialChests = LootBoxCatalog::TutorialChests();
    // A tutorial chest goes before the cycle, whatever the cycle has for that launch.
    if (!ignoreTutorialChests && tutorialChests.contains(rocketsLaunched)) {
        return std::string(tutorialChests.at(rocketsLaunched));
    }
    // If the cycle were 50 launches, launch 53 would have place 3 and launch 50 place 0. The last
    // launch of a cycle is therefore listed as 0, not as the length of the cycle.
    const int place = rocketsLaunched % REWARD_CYCLE;
    const std::pair<std::span<const int>, std::string_view> chests[]{
        {SMALL_LAUNCH_REWARD, LootBoxCatalog::LaunchRocketLootBox00},
        {MEDIUM_LAUNCH_REWARD, LootBoxCatalog::LaunchRocketLootBox01},
        {BIG_LAUNCH_REWARD, LootBoxCatalog::LaunchRocketLootBox02},
    };
    // The first list with the place wins, so a place in two lists pays the smaller chest.
    for (const auto& [places, chest] : chests) {
        if (std::ranges::count(places, place) > 0) {
            return std::string(chest);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Rewards::GetNextLaunchReward() {
    return GetLaunchReward(GameSession::Current()->TotalRocketsLaunched() + 1, true);
}

int Rewards::CurrentDailyRewardIndex() const {
    const int index = model.dailyRewardIndex;
    // With 7 rows, an index of 6 is kept, while 7 or -1 becomes 0. The setter stores any number,
    // so the range is checked here.
    return index >= 0 && index < std::ssize(DailyRewardDatabase::Instance().DailyRewards()) ? index : 0;
}

void Rewards::SetCurrentDailyRewardIndex(int index) {
    model.dailyRewardIndex = index;
}

Engine::DateTime Rewards::NextDailyRewardTime() const {
    // A claim sets the next local midnight, which is at most a day ahead.
    return Engine::GameClock::Hold(model.nextDailyRewardTime, Engine::TimeSpan::FromDays(1));
}

void Rewards::SetNextDailyRewardTime(Engine::DateTime time) {
    model.nextDailyRewardTime = time;
}

const DailyRewardDatabaseEntry* Rewards::GetNextDailyReward() {
    if (!IsRewardAvailable()) {
        return nullptr;
    }
    const auto& rows = DailyRewardDatabase::Instance().DailyRewards();
    const int index = CurrentDailyRewardIndex();
    // On an empty calendar at() throws here, before anything is saved and before the remainder by
    // a size of 0 below.
    const DailyRewardDatabaseEntry& row = rows.at(static_cast<std::size_t>(index));
    // Time and index move before the event, so a listener already sees the reward as taken and the
    // next row as current.
    SetNextDailyRewardTime(NextMidnight());
    // After the last row the calendar starts again: with 7 rows, (6 + 1) % 7 is 0.
    SetCurrentDailyRewardIndex((index + 1) % static_cast<int>(rows.size()));
    OnDailyRewardObtained.Raise();
    // Points into the static database, so it stays valid and the caller does not own it.
    return &row;
}
