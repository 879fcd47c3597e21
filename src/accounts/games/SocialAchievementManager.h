#pragma once

#include <functional>
#include <string>

/// Passes achievements on to the games service.
namespace SocialAchievementManager {

/// The progress is in percent. While the player is signed out nothing is sent or kept, and the callback, which may be
/// empty, is not called.
void AdvanceAchievementProgress(const std::string& achievementID, double progress, std::function<void(bool)> callback);

} // namespace SocialAchievementManager
