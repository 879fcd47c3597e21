/*
 * Runs sign-in and sign-out for one account, one at a time. SignIn takes a turn on the lock,
 * authenticates with the platform and, still holding the turn, signs the cloud identity in;
 * SignOutInTurn undoes both under the same lock. Subclasses supply the preference key, the
 * authenticator and the default for automatic sign-in, and may extend SetState and Authenticate.
 * The routines are spawned on the handler and use its members throughout.
 */
#include "accounts/signin/BaseSocialAuthHandler.h"

#include "accounts/ConnectionVerifier.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "engine/system/Preferences.h"
#include "services/cloud/FirebaseManager.h"

// The lookup for firstLogin uses the member, since the parameter has been moved from, and so
// relies on autoLoginPrefs being declared before it. The result is fixed for the whole run, even
// once the preference is written.
BaseSocialAuthHandler::BaseSocialAuthHandler(std::string preferenceKey,
                                             std::unique_ptr<IAuthenticator> newAuthenticator)
    : autoLoginPrefs(std::move(preferenceKey)), authenticator(std::move(newAuthenticator)),
      firstLogin(!Engine::Preferences::Has(autoLoginPrefs)) {}

// More than a getter: it compares the stored state with the platform's. A lost session starts a
// new sign-in while Connected is still reported, and a session that already exists is adopted
// without raising OnStateChange.
AuthState BaseSocialAuthHandler::State() {
    if (authState == AuthState::Connected && !authenticator->Authenticated()) {
        Engine::Log::Error("AuthState connected while not authenticated. Signing in.");
        StartSignIn(false);
        return AuthState::Connected;
    }
    if (authState == AuthState::Disconnected && authenticator->Authenticated()) {
        authState = AuthState::Connected;
    }
    return authState;
}

void BaseSocialAuthHandler::SetState(AuthState state) {
    // The new state is in place before listeners run, so they can read it back. Setting the same
    // state twice raises nothing.
    if (std::exchange(authState, state) != state) {
        OnStateChange.Raise(state);
    }
}

bool BaseSocialAuthHandler::AutoSignIn() const {
    return Engine::Preferences::GetInt(autoLoginPrefs, FirstAutoLoginBehavior()) != 0;
}

void BaseSocialAuthHandler::SetAutoSignIn(bool isOn) {
    Engine::Preferences::SetInt(autoLoginPrefs, isOn);
    Engine::Preferences::Commit();
    OnAutoSignInStateChanged.Raise(isOn);
}

void BaseSocialAuthHandler::HandleAutoSignIn() {
    if (AutoSignIn()) {
        StartSignIn(false);
    }
}

Engine::Task<bool> BaseSocialAuthHandler::SignIn(bool userRequested) {
    // A second request during a sign-in is turned down rather than queued. In other states it
    // waits for its turn, for example behind a sign-out.
    if (authState == AuthState::Connecting) {
        co_return false;
    }
    const AsyncLock::Turn turn = co_await authSemaphore.Acquire();
    SetState(AuthState::Connecting);
    // A player's request is remembered before its outcome is known and skips the connection check;
    // an automatic one gives up early when offline.
    if (userRequested) {
        SetAutoSignIn(true);
    } else if (!ApplicationSession::ConnectionVerifier().HasConnection()) {
        Engine::Log::Info("Fail to log in. Internet not reachable");
        SetState(AuthState::Disconnected);
        co_return false;
    }

    if (!co_await TryAuthenticate()) {
        // In the first run a failure stores "off", even over the "on" that a player's request has
        // just stored. In later runs the preference survives, so the next start tries again.
        if (firstLogin) {
            SetAutoSignIn(false);
        }
        SetState(AuthState::Disconnected);
        co_return false;
    }
    SetState(AuthState::Connected);
    // The result is ignored: true means that the platform account is signed in, whatever became of
    // the cloud identity.
    co_await ApplicationSession::Firebase().Auth().SignInAsync(*this);
    co_return true;
}

Engine::Task<bool> BaseSocialAuthHandler::TryAuthenticate() {
    try {
        co_return co_await Authenticate();
    } catch (const std::exception& error) {
        Engine::Log::Error("Error authenticating social. Social: {}: {}", Engine::TypeName(typeid(*this)),
                           error.what());
        co_return false;
    }
}

Engine::Task<bool> BaseSocialAuthHandler::Authenticate() {
    IAuthenticator& platform = *authenticator;
    if (platform.Authenticated()) {
        co_return true;
    }
    const AuthenticationResponse response = co_await platform.SignInAsync();
    if (response.success) {
        SetState(AuthState::Connected);
        co_return true;
    }
    Engine::Log::Warning("{}: Failed to log in. Social Platform: {}, Message: {}", Engine::TypeName(typeid(*this)),
                         Engine::TypeName(typeid(platform)), response.message);
    // Cancelling counts as a refusal in any run, unlike other failures, which only matter in the
    // first.
    if (response.userCancelled) {
        SetAutoSignIn(false);
    }
    co_return false;
}

Engine::Routine BaseSocialAuthHandler::SignOutInTurn(bool userRequested) {
    // Waits for a running sign-in to finish, including its cloud step, so the two cannot
    // interleave.
    const AsyncLock::Turn turn = co_await authSemaphore.Acquire();
    // Without a player's request the preference stays, and a later HandleAutoSignIn may sign in
    // again.
    if (userRequested) {
        SetAutoSignIn(false);
    }
    authenticator->SignOut();
    SetState(AuthState::Disconnected);
    ApplicationSession::Firebase().Auth().SignOut(*this);
}
