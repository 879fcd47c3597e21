/*
 * Starts both accounts' automatic sign-in, then repairs dropped connections from two triggers, a
 * returning network and a timer. Both lead to RestoreConnection, which signs in the disconnected
 * accounts that allow it and then passes one connected account on to the cloud identity.
 */
#include "accounts/signin/UserAuthHandler.h"

#include "accounts/ConnectionVerifier.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "services/cloud/FirebaseManager.h"

namespace {
constexpr float KeepAliveSeconds = 600;
}

void UserAuthHandler::HandleAutoSignIn() {
    facebookAuth.HandleAutoSignIn();
    platformAuth.HandleAutoSignIn();
    // While the loop runs, a second call neither subscribes again nor starts another one.
    if (!keepAliveRoutine.IsRunning()) {
        ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.Add(
            this, &UserAuthHandler::OnConnectionStatusChanged);
        keepAliveRoutine = Engine::Spawn(*this, KeepAliveRoutine());
    }
}

void UserAuthHandler::SignOutFromAll(bool userRequested) {
    facebookAuth.SignOut(userRequested);
    platformAuth.SignOut(userRequested);
}

void UserAuthHandler::OnConnectionStatusChanged(bool hasConnection) {
    if (hasConnection) {
        Engine::Spawn(*this, RestoreConnection());
    }
}

Engine::Routine UserAuthHandler::KeepAliveRoutine() {
    while (true) {
        co_await Engine::Seconds(KeepAliveSeconds);
        // Spawned and not awaited, so that a slow sign-in does not hold up the timer.
        Engine::Spawn(*this, RestoreConnection());
    }
}

Engine::Routine UserAuthHandler::RestoreConnection() {
    // The order is the priority: with both accounts connected, the cloud identity gets the
    // platform's and the second loop stops there.
    const std::pair<ISocialAuthProvider&, std::string_view> accounts[]{{platformAuth, "Platform"},
                                                                       {facebookAuth, "Facebook"}};
    for (const auto& [account, name] : accounts) {
        if (!account.Authenticated() && account.AutoSignIn()) {
            Engine::Log::Info("Restoring connection to {}", name);
            co_await account.SignIn(false);
        }
    }
    for (const auto& [account, name] : accounts) {
        if (account.Authenticated()) {
            co_await ApplicationSession::Firebase().Auth().SignInAsync(account);
            break;
        }
    }
}
