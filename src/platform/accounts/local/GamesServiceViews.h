#pragma once

#include <functional>
#include <map>
#include <string>

/// The simulated games service's own screens. Each stays until the player closes it.
namespace GamesServiceViews {

/// Lists GameData/Achievements.json, with what has been earned first and the hidden ones kept secret until then.
void ShowAchievements(const std::function<bool(const std::string& serviceId)>& isEarned);
/// Ranks the scores among those of a few invented rivals.
void ShowLeaderboard(std::map<std::string, std::int64_t> scoresByPlayer, const std::string& player);
void ShowSignedOut();

} // namespace GamesServiceViews
