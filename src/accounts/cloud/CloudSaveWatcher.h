#pragma once

#include "accounts/signin/AuthState.h"
#include "app/CloudSaveCheck.h"

/// A game session's reaction to cloud sign-ins: it has the two saves compared, and lets the player settle a conflict.
class CloudSaveWatcher final : public Engine::Tracked {
public:
    /// Also looks at a sign-in that came before the session.
    CloudSaveWatcher();

private:
    void OnUserAuthStateChange(AuthState state);

    CloudSaveCheck check;
};
