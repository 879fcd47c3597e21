#pragma once

#include "accounts/signin/AuthState.h"
#include "platform/accounts/CloudAuth.h"

/// What the cloud identity signs in with: a platform's credential, or else a token from the cloud function.
struct FirebaseAuthToken {
    std::optional<CloudCredential> credential;
    std::optional<std::string> customAuthToken;
};

/// One of the player's accounts, as the rest of the game sees it.
class ISocialAuthProvider {
public:
    Engine::Event<AuthState> OnStateChange;
    /// Raised by every assignment, also of the same value.
    Engine::Event<bool> OnAutoSignInStateChanged;

    virtual ~ISocialAuthProvider() = default;

    virtual ::SocialPlatform SocialPlatform() const = 0;
    /// Not const, because asking brings the state in line with the platform's.
    virtual AuthState State() = 0;
    bool Authenticated() { return State() == AuthState::Connected; }
    virtual bool AutoSignIn() const = 0;

    virtual Engine::Task<FirebaseAuthToken> GetAuthTokenAsync() = 0;
    /// Says whether the account is signed in. Failures are logged.
    virtual Engine::Task<bool> SignIn(bool userRequested) = 0;
    /// These two return at once, and the work goes on.
    virtual void StartSignIn(bool userRequested) = 0;
    virtual void SignOut(bool userRequested) = 0;
};
