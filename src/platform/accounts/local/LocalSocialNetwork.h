#pragma once

#include "platform/accounts/SocialNetwork.h"

/// A social network with the invented friends of GameData/SimulatedFriends.json, whose statistics it puts into the
/// simulated storage. Its sheet asks for consent, which it remembers until the player logs out. It obeys the conditions
/// "network" and "social", which can also answer the sheet: "accept", "withhold" or "cancel".
class LocalSocialNetwork final : public ISocialNetwork {
public:
    const std::optional<AccessToken>& CurrentAccessToken() const override { return token; }
    Engine::Task<LoginResult> LogInAsync(std::vector<std::string> readPermissions) override;
    void LogOut() override;
    /// Whatever is asked, the answer is the player's profile with their friends.
    Engine::Task<QueryResult> QueryAsync(std::string query) override;

private:
    std::optional<AccessToken> token;
};
