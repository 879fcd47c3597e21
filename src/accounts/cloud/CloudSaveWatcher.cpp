#include "accounts/cloud/CloudSaveWatcher.h"

#include "accounts/User.h"
#include "accounts/cloud/CloudPersistence.h"
#include "accounts/screens/CloudSavePopupUI.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "accounts/signin/FirebaseMigration.h"
#include "app/ApplicationSession.h"
#include "services/cloud/FirebaseManager.h"

CloudSaveWatcher::CloudSaveWatcher() {
    check.OnConflict.Add(this, &CloudSavePopupUI::Show);
    // The session lasts until the end of the frame, but what it finds out now would be about the save that is leaving.
    ApplicationSession::OnReload.Add(this, [this] {
        check.Stop();
        ApplicationSession::User().OnFirebaseAuthStateChange.RemoveAll(this);
    });
    User& user = ApplicationSession::User();
    user.OnFirebaseAuthStateChange.Add(this, &CloudSaveWatcher::OnUserAuthStateChange);
    OnUserAuthStateChange(user.FirebaseAuthState());
}

void CloudSaveWatcher::OnUserAuthStateChange(AuthState state) {
    check.Stop();
    if (state == AuthState::Connected && !FirebaseMigration::IsInProgress() &&
        ApplicationSession::Firebase().Auth().ConnectedPlatform() != SocialPlatform::Facebook) {
        check.Run(ApplicationSession::User().CloudPersistence().get());
    }
}
