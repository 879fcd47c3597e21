/*
 * Sends the session's workstation level sum to the games service when the game is paused. The
 * pause listener asks the current session for the sum, and the score then passes through
 * SocialLeaderboardsManager, which looks up the board and checks the sign-in.
 */
#include "accounts/games/LeaderboardsManager.h"

#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/accounts/GamesService.h"
#include "services/ServiceSettings.h"
#include "services/analytics/Analytics.h"

namespace {

void HandleReportResponse(bool success) {
    Engine::Log::Info("Leaderboard report status: {}", success ? "True" : "False");
}

} // namespace

const std::map<SocialLeaderboardId, PlatformLeaderboardId>& PlatformLeaderboardId::LeaderboardIds() {
    // Built on the first call, so the settings are read then and later changes to them do not
    // reach the map.
    static const std::map<SocialLeaderboardId, PlatformLeaderboardId> ids{
        {SocialLeaderboardId::WorkstationLevels, {ServiceSettings::Instance().workstationLeaderboardId, "0"}}};
    return ids;
}

void SocialLeaderboardsManager::ReportWorkstationLeaderboardProgress(std::int64_t score) {
    Engine::Log::Info("Reporting leaderboard score: {}", score);
    // at() throws std::out_of_range for an id without an entry, so a new enum value needs one in
    // LeaderboardIds() before it is looked up.
    const PlatformLeaderboardId& board =
        PlatformLeaderboardId::LeaderboardIds().at(SocialLeaderboardId::WorkstationLevels);
    ReportLeaderboardProgress(score, board.Id(), HandleReportResponse);
}

void SocialLeaderboardsManager::ReportLeaderboardProgress(std::int64_t score, const std::string& board,
                                                          std::function<void(bool)> callback) {
    // While signed out the callback is not called either, so a caller must not wait for it.
    if (ApplicationSession::User().AuthHandler().PlatformAuth().Authenticated()) {
        Platform::Get<IGamesService>().ReportScore(board, score, std::move(callback));
    }
}

void LeaderboardsManager::AddListeners() {
    // Removing first keeps a repeated call from subscribing twice, which would report each pause
    // twice.
    RemoveListeners();
    ApplicationSession::OnPause.Add(this, [this](bool paused) {
        if (paused) {
            UpdateWorkstationLeaderboard();
        }
    });
}

void LeaderboardsManager::RemoveListeners() {
    ApplicationSession::OnPause.RemoveAll(this);
}

void LeaderboardsManager::UpdateWorkstationLeaderboard() const {
    if (const auto session = GameSession::Current()) {
        SocialLeaderboardsManager::ReportWorkstationLeaderboardProgress(session->Analytics().WorkstationLevelSum());
    }
}
