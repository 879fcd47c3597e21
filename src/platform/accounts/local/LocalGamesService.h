#pragma once

#include "platform/accounts/GamesService.h"

#include <map>

namespace Engine {
class Fields;
}

/// Signs in without asking, and keeps what each player reports in GamesService.json of the cloud folder. It
/// obeys the conditions "network" and "games",
/// which can also be "no-code" (signed in, but without proof for the cloud).
class LocalGamesService final : public IGamesService, public Engine::Tracked {
public:
    bool IsSignedIn() const override { return !player.empty(); }
    Engine::Task<PlayerSignInResult> SignInAsync() override;
    void SignOut() override { player.clear(); }
    std::string ServerAuthCode() const override;

    void ReportScore(const std::string& leaderboardId, std::int64_t score, ReportCallback callback) override;
    void ReportProgress(const std::string& achievementId, double progress, ReportCallback callback) override;
    double AchievementProgress(const std::string& achievementId) const override;

    void ShowAchievements() override;
    void ShowLeaderboard() override;

private:
    struct Record {
        void Describe(Engine::Fields& fields);

        std::map<std::string, std::int64_t> scores;
        std::map<std::string, double> achievements;
    };
    using Records = std::map<std::string, Record>;

    static Records ReadRecords();
    void Report(const std::function<void(Record&)>& change, ReportCallback callback);
    Engine::Routine Answer(bool isTaken, ReportCallback callback);

    std::string player;
    std::string authCode;
    Records records;
    bool hasUnstoredReports = false;
};

/// Signs in without asking. It obeys the conditions "network" and "local-player".
class SimulatedLocalPlayer final : public ILocalPlayer {
public:
    bool IsSignedIn() const override { return !id.empty(); }
    Engine::Task<PlayerSignInResult> SignInAsync() override;
    std::string Id() const override { return id; }

private:
    std::string id;
};
