#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>

enum class SocialLeaderboardId { WorkstationLevels = 1 };

/// The ids that the games services have given one leaderboard.
struct PlatformLeaderboardId {
    static const std::map<SocialLeaderboardId, PlatformLeaderboardId>& LeaderboardIds();

    const std::string& Id() const { return androidId; }

    std::string androidId;
    std::string iosId;
};

/// Passes scores on to the games service. While the player is signed out nothing is sent or kept.
namespace SocialLeaderboardsManager {

void ReportWorkstationLeaderboardProgress(std::int64_t score);
void ReportLeaderboardProgress(std::int64_t score, const std::string& board, std::function<void(bool)> callback);

} // namespace SocialLeaderboardsManager

/// Reports how many work-area levels the player has bought, each time the game goes to the background.
class LeaderboardsManager final : public Engine::Tracked {
public:
    void Initialize() { AddListeners(); }
    void AddListeners();
    void RemoveListeners();

    void UpdateWorkstationLeaderboard() const;
};
