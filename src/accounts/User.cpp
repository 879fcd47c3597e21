/*
 * Ties the sign-in handlers to the player's account. The constructor subscribes to the cloud and
 * social events, and the handlers turn these into a connected or disconnected social user, a
 * CloudPersistence and the account's own events. Automatic sign-in starts once the Firebase
 * dependency result is in.
 */
#include "accounts/User.h"

#include "accounts/cloud/CloudPersistence.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "accounts/social/LocalSocialUser.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "services/cloud/FirebaseManager.h"

// The header declares authHandler before socialUser, so it is already built when LocalSocialUser
// receives it.
User::User()
    : deviceUniqueIdentifier(Engine::Device::UniqueId()), socialUser(std::make_shared<LocalSocialUser>(authHandler)) {
    FirebaseManager& firebase = ApplicationSession::Firebase();
    firebase.Auth().OnAuthStateChange.Add(this, &User::OnAuthStateChangeHandler);
    firebase.OnFirebaseDependenciesResult.Add(this, &User::HandleFirebaseInitialization);
    authHandler.FacebookAuth().OnLocalUserAvailable.Add(this, &User::OnFacebookUserAvailable);
    // Without a network no profile ever arrives, and the last session's friends must still go when the player leaves.
    authHandler.FacebookAuth().OnAutoSignInStateChanged.Add(this, [this](bool isOn) {
        if (!isOn && !socialUser->ConnectedToSocial()) {
            OnFacebookUserAvailable(false);
        }
    });
}

void User::Dispose() {
    socialUser->Dispose();
    ApplicationSession::Firebase().Auth().OnAuthStateChange.RemoveAll(this);
    authHandler.FacebookAuth().OnLocalUserAvailable.RemoveAll(this);
}

std::string User::FirebaseId() const {
    return ApplicationSession::Firebase().Auth().FirebaseId();
}

std::string User::UserId() const {
    const std::string cloudId = FirebaseId();
    return cloudId.empty() ? deviceUniqueIdentifier : cloudId;
}

void User::HandleFirebaseInitialization() {
    // Unsubscribes first, so a later result does not start the automatic sign-in again.
    ApplicationSession::Firebase().OnFirebaseDependenciesResult.RemoveAll(this);
    authHandler.HandleAutoSignIn();
}

void User::OnFacebookUserAvailable(bool available) {
    if (available) {
        socialUser->OnConnectToSocial(authHandler.FacebookAuth().LocalUser());
    } else {
        socialUser->OnDisconnectFromSocial();
    }
    OnLocalSocialUserConnected.Raise(available);
}

void User::OnAuthStateChangeHandler(AuthState state) {
    const bool isConnected = state == AuthState::Connected;
    // Connected without an id is ignored whole: state and cloud save stay as they were and no
    // event is raised. CloudPersistence could not be built anyway, as CheckedId() throws for an
    // empty id.
    if (isConnected && FirebaseId().empty()) {
        return;
    }
    // Dropped first: should the new one refuse its id, the old one must not go on uploading.
    cloudPersistence = nullptr;
    if (isConnected) {
        cloudPersistence = std::make_shared<::CloudPersistence>(FirebaseId(), false);
    }
    // State and event come last because listeners such as CloudSaveWatcher fetch
    // CloudPersistence() from within the event.
    firebaseAuthState = state;
    OnFirebaseAuthStateChange.Raise(state);
}
