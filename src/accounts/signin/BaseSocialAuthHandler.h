#pragma once

#include "accounts/signin/Authenticators.h"
#include "foundation/routines/AsyncLock.h"

/// Keeps one of the player's accounts signed in, and signs the cloud identity in with it. Whether it does so by itself
/// is a stored preference: asking to sign in turns that on; signing out, cancelling, or failing in the very first run
/// turns it off.
class BaseSocialAuthHandler : public ISocialAuthProvider, public Engine::Tracked {
public:
    ::SocialPlatform SocialPlatform() const override { return authenticator->SocialPlatform(); }
    AuthState State() override;
    bool AutoSignIn() const override;
    void SetAutoSignIn(bool isOn);

    Engine::Task<FirebaseAuthToken> GetAuthTokenAsync() override { return authenticator->GetAuthTokenAsync(); }
    Engine::Task<bool> SignIn(bool userRequested) override;
    void StartSignIn(bool userRequested) override { Engine::Spawn(*this, SignIn(userRequested)); }
    void SignOut(bool userRequested) override { Engine::Spawn(*this, SignOutInTurn(userRequested)); }
    void HandleAutoSignIn();

protected:
    BaseSocialAuthHandler(std::string preferenceKey, std::unique_ptr<IAuthenticator> newAuthenticator);

    /// What AutoSignIn() says until the preference has been written.
    virtual bool FirstAutoLoginBehavior() const = 0;
    virtual void SetState(AuthState state);
    virtual Engine::Task<bool> Authenticate();

private:
    Engine::Task<bool> TryAuthenticate();
    Engine::Routine SignOutInTurn(bool userRequested);

    const std::string autoLoginPrefs;
    const std::unique_ptr<IAuthenticator> authenticator;
    const bool firstLogin;
    AsyncLock authSemaphore;
    AuthState authState = AuthState::Disconnected;
};
