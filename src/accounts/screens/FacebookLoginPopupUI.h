#pragma once

#include "accounts/signin/AuthState.h"
#include "ui/stack/CloseableUI.h"

/// Invites the player to connect the social network, and closes as soon as they have set about it.
class FacebookLoginPopupUI final : public CloseableUI {
public:
    /// Waits for the results of a launch to be closed first.
    void Open();

private:
    void OnCreate() override;
    void OnAuthStateChange(AuthState state);
};
