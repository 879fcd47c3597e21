/*
 * Adapts the platform services to one sign-in interface. Each authenticator answers from the live
 * state of its service, signs in on request and then produces what the cloud identity needs: a
 * credential for the social network and the games service, a custom token for the two that build
 * on the local player. GetAuthTokenAsync belongs after a successful sign-in, since it reads the
 * token, code or id that the service holds at that moment.
 */
#include "accounts/signin/Authenticators.h"

#include "accounts/signin/FirebaseFunctions.h"
#include "accounts/social/FacebookProfile.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "platform/Platform.h"
#include "platform/accounts/GamesService.h"
#include "platform/accounts/SocialNetwork.h"
#include "services/cloud/FirebaseManager.h"

namespace {

template <class Service>
Engine::Task<AuthenticationResponse> SignInTo() {
    Service& service = Platform::Get<Service>();
    // An existing session counts as a success at once, so the service is not asked to sign in
    // again.
    if (service.IsSignedIn()) {
        co_return AuthenticationResponse{.success = true};
    }
    const PlayerSignInResult result = co_await service.SignInAsync();
    co_return AuthenticationResponse{result.isSuccess, result.message};
}

// The id is taken by value because the coroutine still needs it after the caller's string is gone.
// When no token can be had, customAuthToken stays empty instead of an exception being thrown, and
// FirebaseAuthHandler treats that as a failed sign-in.
Engine::Task<FirebaseAuthToken> CustomTokenFor(std::string userId) {
    FirebaseFunctions& functions = ApplicationSession::Firebase().Functions();
    co_return FirebaseAuthToken{.customAuthToken = co_await functions.GetCustomAuthenticationLoginToken(userId)};
}

} // namespace

bool FacebookAuthenticator::Authenticated() const {
    return Platform::Get<ISocialNetwork>().CurrentAccessToken().has_value();
}

Engine::Task<AuthenticationResponse> FacebookAuthenticator::SignInAsync() {
    try {
        const auto login = co_await Platform::Get<ISocialNetwork>().LogInAsync({LocalFacebookUser::FRIENDS_PERMISSION});
        // Success is judged by whether an access token exists now, not by the login result. The
        // cancelled flag is passed on because BaseSocialAuthHandler then stops signing in
        // automatically.
        co_return AuthenticationResponse{Authenticated(), login.error, login.isCancelled};
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to authenticate with facebook: {}", error.what());
        co_return AuthenticationResponse{.message = error.what()};
    }
}

Engine::Task<FirebaseAuthToken> FacebookAuthenticator::GetAuthTokenAsync() {
    // Calling value() throws if nobody is logged in, so Authenticated() has to hold first.
    const std::string& token = Platform::Get<ISocialNetwork>().CurrentAccessToken().value().text;
    co_return FirebaseAuthToken{.credential = CloudCredential{CloudCredential::Issuer::SocialNetwork, token}};
}

void FacebookAuthenticator::SignOut() {
    Platform::Get<ISocialNetwork>().LogOut();
}

bool PlayGamesAuthenticator::Authenticated() const {
    return Platform::Get<IGamesService>().IsSignedIn();
}

Engine::Task<AuthenticationResponse> PlayGamesAuthenticator::SignInAsync() {
    return SignInTo<IGamesService>();
}

Engine::Task<FirebaseAuthToken> PlayGamesAuthenticator::GetAuthTokenAsync() {
    const std::string code = Platform::Get<IGamesService>().ServerAuthCode();
    // Being signed in does not guarantee a code. The exception surfaces when the task is awaited,
    // where AuthenticateWithFirebaseAsync logs it and returns to Disconnected.
    if (code.empty() && Authenticated()) {
        throw Engine::InvalidOperation("Auth: Signed into Play Games Services but failed to get the server auth code.");
    }
    co_return FirebaseAuthToken{.credential = CloudCredential{CloudCredential::Issuer::GamesService, code}};
}

void PlayGamesAuthenticator::SignOut() {
    Platform::Get<IGamesService>().SignOut();
}

// Signing out here only raises a flag and leaves the local player as it is, so both have to agree.
// The flag starts raised: with the local player already signed in, this is still false until
// SignInAsync lowers the flag, after which SignInTo succeeds at once.
bool EditorAuthenticator::Authenticated() const {
    return Platform::Get<ILocalPlayer>().IsSignedIn() && !signedOut;
}

Engine::Task<AuthenticationResponse> EditorAuthenticator::SignInAsync() {
    signedOut = false;
    return SignInTo<ILocalPlayer>();
}

Engine::Task<FirebaseAuthToken> EditorAuthenticator::GetAuthTokenAsync() {
    // A machine named DESK with the id 42 becomes the user "editor_DESK_42". A change to any of
    // the parts makes it a different user.
    return CustomTokenFor(
        fmt::format("{}{}_{}", EDITOR_UID_PREFIX, Engine::Device::MachineName(), Engine::Device::UniqueId()));
}

bool ObsoleteGameCenterAuthenticator::Authenticated() const {
    return Platform::Get<ILocalPlayer>().IsSignedIn();
}

Engine::Task<AuthenticationResponse> ObsoleteGameCenterAuthenticator::SignInAsync() {
    return SignInTo<ILocalPlayer>();
}

Engine::Task<FirebaseAuthToken> ObsoleteGameCenterAuthenticator::GetAuthTokenAsync() {
    std::string userId = Platform::Get<ILocalPlayer>().Id();
    // The account is keyed by the id without colons, so "G:123" has to be asked for as "G123".
    std::erase(userId, ':');
    return CustomTokenFor(std::move(userId));
}
