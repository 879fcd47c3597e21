#pragma once

#include "accounts/signin/UserAuthHandler.h"

class CloudPersistence;
class LocalSocialUser;

/// The player's account for the whole process: the sign-ins, the social profile, and the cloud save for as long as
/// the cloud identity is connected.
class User final : public Engine::Tracked {
public:
    Engine::Event<AuthState> OnFirebaseAuthStateChange;
    /// The social network's profile has arrived, or is gone.
    Engine::Event<bool> OnLocalSocialUserConnected;

    User();
    void Dispose();

    UserAuthHandler& AuthHandler() { return authHandler; }
    const std::shared_ptr<LocalSocialUser>& SocialUser() const { return socialUser; }
    AuthState FirebaseAuthState() const { return firebaseAuthState; }
    /// Null unless the cloud identity is connected; a new one after each change of its state.
    const std::shared_ptr<::CloudPersistence>& CloudPersistence() const { return cloudPersistence; }

    /// Empty while signed out of the cloud.
    std::string FirebaseId() const;
    /// The cloud's id, or else the device's.
    std::string UserId() const;

private:
    void HandleFirebaseInitialization();
    void OnFacebookUserAvailable(bool available);
    void OnAuthStateChangeHandler(AuthState state);

    UserAuthHandler authHandler;
    const std::string deviceUniqueIdentifier;
    const std::shared_ptr<LocalSocialUser> socialUser;
    AuthState firebaseAuthState = AuthState::Disconnected;
    std::shared_ptr<::CloudPersistence> cloudPersistence;
};
