#pragma once

#include "engine/core/Task.h"

#include <string>
#include <vector>

/// The social network's login and its queries about the player and their friends.
class ISocialNetwork {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
        /// Those that the player has granted, which may be fewer than were asked for.
        std::vector<std::string> permissions;
    };

    struct LoginResult {
        bool isCancelled = false;
        std::string error;
    };

    struct QueryResult {
        std::string json;
        /// Empty on success.
        std::string error;
    };

    virtual ~ISocialNetwork() = default;

    /// Nothing while nobody is logged in.
    virtual const std::optional<AccessToken>& CurrentAccessToken() const = 0;
    virtual Engine::Task<LoginResult> LogInAsync(std::vector<std::string> readPermissions) = 0;
    virtual void LogOut() = 0;
    virtual Engine::Task<QueryResult> QueryAsync(std::string query) = 0;
};
