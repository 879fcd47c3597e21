#pragma once

#include "accounts/signin/DevicePlatformAuthHandler.h"
#include "accounts/signin/FacebookAuthHandler.h"

/// Holds the player's two accounts and keeps them signed in: at the start, whenever the network comes back, and every
/// ten minutes.
class UserAuthHandler final : public Engine::Tracked {
public:
    FacebookAuthHandler& FacebookAuth() { return facebookAuth; }
    DevicePlatformAuthHandler& PlatformAuth() { return platformAuth; }

    void HandleAutoSignIn();
    void SignOutFromAll(bool userRequested);

private:
    void OnConnectionStatusChanged(bool hasConnection);
    Engine::Routine KeepAliveRoutine();
    Engine::Routine RestoreConnection();

    FacebookAuthHandler facebookAuth;
    DevicePlatformAuthHandler platformAuth;
    Engine::RoutineHandle keepAliveRoutine;
};
