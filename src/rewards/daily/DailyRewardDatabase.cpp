/*
 * Loads the calendar of daily rewards from its JSON asset and splits the item list of a row into
 * ids when asked.
 */
#include "rewards/daily/DailyRewardDatabase.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "foundation/data/DatabaseAssetCollection.h"

#include <sstream>

std::vector<std::string> DailyRewardDatabaseEntry::DailyRewards() const {
    std::vector<std::string> ids;
    std::istringstream list(rewards);
    // Blanks before an id are skipped by std::ws, those after it are cut below. "a, b ,,a" gives
    // a, b and a: empty pieces are dropped, but repeats stay, as each stands for one item.
    for (std::string piece; std::getline(list >> std::ws, piece, ',');) {
        // For an empty piece the search returns npos, and npos + 1 wraps to 0, so the erase is
        // still valid.
        piece.erase(piece.find_last_not_of(" \t\r\n") + 1);
        if (!piece.empty()) {
            ids.push_back(piece);
        }
    }
    return ids;
}

std::string DailyRewardDatabaseEntry::ToString() const {
    return Engine::Format("Day: {0}, StarCredits: {1}, Rewards: {2}", day, starCredits, rewards);
}

void DailyRewardDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("Day", day);
    fields("StarCredits", starCredits);
    fields("Rewards", rewards);
    fields("ItemClass", itemClass);
}

const DailyRewardDatabase& DailyRewardDatabase::Instance() {
    // Loaded on the first call and kept until the program ends, so pointers to its rows can be
    // handed out.
    static const auto instance = DatabaseAssetCollection::FromJson<DailyRewardDatabase>(Path);
    return instance;
}

void DailyRewardDatabase::Describe(Engine::Fields& fields) {
    fields("DailyRewards", dailyRewards);
}
