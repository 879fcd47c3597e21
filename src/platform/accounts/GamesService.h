#pragma once

#include "engine/core/Task.h"

#include <string>

struct PlayerSignInResult {
    bool isSuccess = false;
    std::string message;
};

/// The device's games service: its account, the achievements and the leaderboards.
class IGamesService {
public:
    /// Hears, in a later frame, whether the service has taken a report. May be empty.
    using ReportCallback = std::function<void(bool)>;

    virtual ~IGamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual Engine::Task<PlayerSignInResult> SignInAsync() = 0;
    virtual void SignOut() = 0;
    /// What the cloud takes as proof of the sign-in. Empty when there is none.
    virtual std::string ServerAuthCode() const = 0;

    /// The service keeps the highest score, and the furthest progress (in percent).
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, ReportCallback callback) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, ReportCallback callback) = 0;
    virtual double AchievementProgress(const std::string& achievementId) const = 0;

    /// The service's own views, over the game.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

/// The player whom the operating system knows. Accounts from before the games service were tied to it.
class ILocalPlayer {
public:
    virtual ~ILocalPlayer() = default;

    virtual bool IsSignedIn() const = 0;
    virtual Engine::Task<PlayerSignInResult> SignInAsync() = 0;
    virtual std::string Id() const = 0;
};
