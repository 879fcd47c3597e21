/*
 * Hands an achievement's progress to the platform's games service, but only while the platform
 * account is authenticated; the callback is moved along with it, so nothing in here ever runs it.
 */
#include "accounts/games/SocialAchievementManager.h"

#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "platform/Platform.h"
#include "platform/accounts/GamesService.h"

void SocialAchievementManager::AdvanceAchievementProgress(const std::string& achievementID, double progress,
                                                          std::function<void(bool)> callback) {
    if (ApplicationSession::User().AuthHandler().PlatformAuth().Authenticated()) {
        Platform::Get<IGamesService>().ReportProgress(achievementID, progress, std::move(callback));
    }
}
