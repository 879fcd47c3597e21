/*
 * Adds the player's profile to the common sign-in. Authenticate waits for the network's library,
 * lets the base class sign in and then starts the profile query on the side. SetState and
 * FetchLocalUserProfile together tell listeners whether the profile may be used, through
 * OnLocalUserAvailable.
 */
#include "accounts/signin/FacebookAuthHandler.h"

#include "accounts/social/FacebookProfile.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/accounts/SocialNetwork.h"
#include "services/analytics/providers/FacebookManager.h"

namespace {
// Fetches the player and up to 1000 friends in one request, with the same fields for both. The
// answer is parsed straight into LocalFacebookUser, so the query and that type have to change
// together.
constexpr const char* ProfileQuery =
    "me?fields=id,first_name,picture.height(128).width(128){url,is_silhouette,cache_key},"
    "friends.limit(1000){id,first_name,picture.height(128).width(128){url,is_silhouette,cache_key}}";
}

FacebookAuthHandler::FacebookAuthHandler()
    : BaseSocialAuthHandler(AUTO_LOGIN_PREFS, std::make_unique<FacebookAuthenticator>()) {}

std::string FacebookAuthHandler::FacebookId() const {
    const auto& token = Platform::Get<ISocialNetwork>().CurrentAccessToken();
    return token ? token->userId : "";
}

void FacebookAuthHandler::SetState(AuthState state) {
    BaseSocialAuthHandler::SetState(state);
    // Once a profile has been read, Connecting withdraws it as well. Signing in again therefore
    // raises false at Connecting, nothing at Connected, and true when the new profile arrives.
    if (state != AuthState::Connected && localUser) {
        OnLocalUserAvailable.Raise(false);
    }
}

Engine::Task<bool> FacebookAuthHandler::Authenticate() {
    // Until the library is ready, SignIn stays in Connecting and keeps its turn: further sign-ins
    // return false and sign-outs wait.
    co_await Engine::Until([] { return ApplicationSession::FacebookManager().Initialized(); });
    try {
        if (co_await BaseSocialAuthHandler::Authenticate()) {
            // Not awaited, so the sign-in completes without the profile, and a failed query does
            // not undo it.
            Engine::Spawn(*this, FetchLocalUserProfile());
            co_return true;
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to authenticate facebook: {}", error.what());
        SetState(AuthState::Disconnected);
    }
    co_return false;
}

Engine::Routine FacebookAuthHandler::FetchLocalUserProfile() {
    const ISocialNetwork::QueryResult result = co_await Platform::Get<ISocialNetwork>().QueryAsync(ProfileQuery);
    if (!result.error.empty()) {
        Engine::Log::Error("Failed to fetch user's facebook profile: {}", result.error);
    } else if (Authenticated()) {
        localUser = std::make_shared<LocalFacebookUser>(Engine::FromJson<LocalFacebookUser>(result.json));
        OnLocalUserAvailable.Raise(true);
    }
}
