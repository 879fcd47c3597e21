/*
 * Opens an invitation to sign in and closes it again once the account is connected or set to sign
 * in by itself. While the results are open, Open subscribes itself to their closing and so runs a
 * second time.
 */
#include "accounts/screens/FacebookLoginPopupUI.h"

#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "missions/results/EndGameUI.h"

ENGINE_REGISTER(FacebookLoginPopupUI);

namespace {

FacebookAuthHandler& Facebook() {
    return ApplicationSession::User().AuthHandler().FacebookAuth();
}

} // namespace

void FacebookLoginPopupUI::Open() {
    SetActive(false);
    EndGameUI& results = *GameSession::Current()->EndGameUI();
    // Without this, repeated calls would pile up subscriptions.
    results.OnClose.RemoveAll(this);
    if (results.IsOpen()) {
        results.OnClose.Add(this, &FacebookLoginPopupUI::Open);
    } else {
        SetActive(true);
    }
}

void FacebookLoginPopupUI::OnCreate() {
    Facebook().OnStateChange.Add(this, &FacebookLoginPopupUI::OnAuthStateChange);
    Facebook().OnAutoSignInStateChanged.Add(this, [this] { OnAuthStateChange(Facebook().State()); });
}

void FacebookLoginPopupUI::OnAuthStateChange(AuthState state) {
    if (IsOpen() && (state == AuthState::Connected || Facebook().AutoSignIn())) {
        Close();
    }
}
