/*
 * Keeps a single cloud identity and decides which account it comes from. SignInAsync obtains a
 * token from the account's handler and passes it to the cloud service; the service then reports
 * the new user through AuthStateChanged, which is where the state becomes Connected. Sign-ins and
 * ForceSignOut take turns on operationSemaphore, while SignOut acts at once. Initialize has to run
 * first, because without auth sign-ins are refused.
 */
#include "accounts/signin/FirebaseAuthHandler.h"

#include "accounts/User.h"
#include "accounts/signin/FacebookAuthHandler.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "persistence/Persistence.h"
#include "platform/Platform.h"

void FirebaseAuthHandler::Initialize() {
    try {
        // If this throws, auth stays null and no listener is added; the other methods test for
        // that.
        auth = &Platform::Get<ICloudAuth>();
        auth->OnStateChanged.Add(this, &FirebaseAuthHandler::AuthStateChanged);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to get firebase auth. {}", error.what());
    }
}

void FirebaseAuthHandler::SetState(AuthState state) {
    authState = state;
    Engine::Log::Info("Auth State Changed {}", Engine::EnumName(state));
    Engine::Guard("FirebaseAuthHandler::OnAuthStateChange", [&] { OnAuthStateChange.Raise(state); });
}

// Checked before waiting for a turn, so Dispose refuses new operations but does not stop those
// already queued or running.
bool FirebaseAuthHandler::IsUsable() const {
    if (disposed) {
        Engine::Log::Error("Tried to access disposed class: Disposed semaphore access");
    }
    return !disposed;
}

// The provider is held by reference across the waits, so it has to live until the task ends.
Engine::Task<bool> FirebaseAuthHandler::SignInAsync(ISocialAuthProvider& authProvider) {
    if (!auth) {
        co_return false;
    }
    if (!authProvider.Authenticated()) {
        Engine::Log::Error("Auth provider not authenticated");
        co_return false;
    }
    if (!IsUsable()) {
        co_return false;
    }
    const AsyncLock::Turn turn = co_await operationSemaphore.Acquire();
    const SocialPlatform platform = authProvider.SocialPlatform();
    // The device's account takes over from the social network's. SignOut takes no turn, so it can
    // be called while this one is held, and it leaves the state Disconnected, which lets the
    // sign-in below go ahead. It starts no fallback, because the identity it drops was the social
    // network's own.
    if (authState == AuthState::Connected && connectedPlatform == SocialPlatform::Facebook &&
        platform != SocialPlatform::Facebook) {
        SignOut(authProvider);
    }
    // Covers the reverse case: with PlayGames connected, an arriving Facebook account changes
    // nothing and still gets true.
    if (authState != AuthState::Disconnected) {
        co_return true;
    }
    // Set before the wait because AuthStateChanged copies it into connectedPlatform while the
    // sign-in is still running. It is cleared afterwards so that a user who turns up in another
    // way is not credited to this platform.
    arrivingPlatform = platform;
    firebaseUser = co_await AuthenticateWithFirebaseAsync(authProvider);
    arrivingPlatform = SocialPlatform::None;
    co_return firebaseUser != nullptr;
}

Engine::Task<ICloudAuth::UserPointer>
FirebaseAuthHandler::AuthenticateWithFirebaseAsync(ISocialAuthProvider& authProvider) {
    SetState(AuthState::Connecting);
    // The messages name the token's type only: what it holds is a secret.
    try {
        const FirebaseAuthToken token = co_await authProvider.GetAuthTokenAsync();
        if (token.credential) {
            // A success returns with the state still Connecting, as AuthStateChanged is what moves
            // it on.
            co_return co_await auth->SignInWithCredentialAsync(*token.credential);
        }
        if (token.customAuthToken) {
            co_return co_await auth->SignInWithCustomTokenAsync(*token.customAuthToken);
        }
        Engine::Log::Error("Disconnected. Failed to get Auth Token");
    } catch (const CloudError& error) {
        Engine::Log::Error("FirebaseException authenticating with Firebase. ErrorCode: {} Token: FirebaseAuthToken: {}",
                           error.code, error.what());
    } catch (const std::exception& error) {
        Engine::Log::Error("Error authenticating with Firebase. Token: FirebaseAuthToken: {}", error.what());
    }
    // Reached with no usable token or after an exception. Without this the state would stay
    // Connecting, and SignInAsync would answer true to later calls without trying.
    SetState(AuthState::Disconnected);
    co_return nullptr;
}

void FirebaseAuthHandler::AuthStateChanged() {
    // Skips reports that bring no change, including the one that follows DoSignOut, which has
    // already cleared firebaseUser.
    if (auth->CurrentUser() == firebaseUser) {
        return;
    }
    firebaseUser = auth->CurrentUser();
    if (firebaseUser) {
        connectedPlatform = arrivingPlatform;
        // Stored before SetState, so listeners to Connected find the last used id up to date.
        Persistence::UpdateLastUsedUserId(firebaseUser->userId);
        Engine::Log::Info("User signed in successfully: {} ({})", firebaseUser->displayName, firebaseUser->userId);
        SetState(AuthState::Connected);
    } else if (authState != AuthState::Disconnected) {
        SetState(AuthState::Disconnected);
    }
}

void FirebaseAuthHandler::SignOut(const ISocialAuthProvider& authenticator) {
    // Read first, because DoSignOut clears connectedPlatform.
    const bool wasFacebook = connectedPlatform == SocialPlatform::Facebook;
    // An account that does not carry the identity may leave without ending it: with PlayGames
    // connected, a Facebook sign-out stops here. If PlayGames leaves instead, the identity is
    // dropped and a Facebook account that is still logged in takes over below.
    if (!auth || (authenticator.SocialPlatform() == SocialPlatform::Facebook && !wasFacebook)) {
        return;
    }
    DoSignOut();
    if (FacebookAuthHandler& facebook = ApplicationSession::User().AuthHandler().FacebookAuth();
        !wasFacebook && facebook.Authenticated()) {
        Engine::Spawn(*this, SignInAsync(facebook));
    }
}

Engine::Task<> FirebaseAuthHandler::ForceSignOut() {
    if (IsUsable()) {
        const AsyncLock::Turn turn = co_await operationSemaphore.Acquire();
        DoSignOut();
    }
}

void FirebaseAuthHandler::DoSignOut() {
    // Both fields are cleared before the service is told, so that its report finds nothing left to
    // change.
    connectedPlatform = SocialPlatform::None;
    firebaseUser = nullptr;
    if (auth) {
        auth->SignOut();
    }
    SetState(AuthState::Disconnected);
}

void FirebaseAuthHandler::ReloadUser() {
    Engine::Spawn(*this, OperateOnUser(&ICloudAuth::ReloadUserAsync, "reloaded", "User Reloaded"));
}

void FirebaseAuthHandler::DeleteUser() {
    Engine::Spawn(*this, OperateOnUser(&ICloudAuth::DeleteUserAsync, "deleted", "User Deleted"));
}

// Both texts are views that are read again after the wait, so callers have to pass text that
// outlives the routine, such as literals.
Engine::Routine FirebaseAuthHandler::OperateOnUser(UserOperation operation, std::string_view verb,
                                                   std::string_view doneMessage) {
    if (!auth) {
        co_return;
    }
    if (authState != AuthState::Connected) {
        Engine::Log::Error("User can only be {} while connected. State: {}", verb, Engine::EnumName(authState));
        co_return;
    }
    try {
        // Nothing here updates the state or firebaseUser; if the user changes as a result,
        // AuthStateChanged records it.
        co_await (auth->*operation)();
    } catch (const std::exception& error) {
        Engine::Log::Warning("The user could not be {}: {}", verb, error.what());
    }
    // Whatever the outcome: the service has answered.
    Engine::Log::Info("{}", doneMessage);
}
