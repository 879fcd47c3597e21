#pragma once

#include "accounts/signin/ISocialAuthProvider.h"
#include "foundation/routines/AsyncLock.h"

/// The player's identity in the cloud, by which the cloud save, the social statistics and the crash reports are keyed.
/// The player never signs in to it directly: an account's handler hands its account over. The device's account
/// replaces the social network's, never the reverse.
class FirebaseAuthHandler final : public Engine::Tracked {
public:
    /// Raised by every assignment, also of the same state.
    Engine::Event<AuthState> OnAuthStateChange;

    /// Until this has succeeded, nobody can sign in.
    void Initialize();
    void Dispose() { disposed = true; }

    AuthState State() const { return authState; }
    /// None when the service has a user that no sign-in of this process has made.
    SocialPlatform ConnectedPlatform() const { return connectedPlatform; }
    const ICloudAuth::UserPointer& FirebaseUser() const { return firebaseUser; }
    /// Empty while there is no user.
    std::string FirebaseId() const { return firebaseUser ? firebaseUser->userId : ""; }

    /// True also when the identity stays as it is.
    Engine::Task<bool> SignInAsync(ISocialAuthProvider& authProvider);
    /// That account has signed out. If the social network's is left, the identity falls back to it.
    void SignOut(const ISocialAuthProvider& authenticator);
    Engine::Task<> ForceSignOut();
    void ReloadUser();
    void DeleteUser();

private:
    using UserOperation = Engine::Task<> (ICloudAuth::*)();

    void SetState(AuthState state);
    void DoSignOut();
    void AuthStateChanged();
    bool IsUsable() const;
    Engine::Task<ICloudAuth::UserPointer> AuthenticateWithFirebaseAsync(ISocialAuthProvider& authProvider);
    Engine::Routine OperateOnUser(UserOperation operation, std::string_view verb, std::string_view doneMessage);

    ICloudAuth* auth = nullptr;
    AsyncLock operationSemaphore;
    AuthState authState = AuthState::Disconnected;
    SocialPlatform connectedPlatform = SocialPlatform::None;
    /// That of the sign-in under way. Listeners hear of the new user before it completes, and ask where it came from.
    SocialPlatform arrivingPlatform = SocialPlatform::None;
    ICloudAuth::UserPointer firebaseUser;
    bool disposed = false;
};
