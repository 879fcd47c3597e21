#pragma once

#include "accounts/signin/ISocialAuthProvider.h"

struct AuthenticationResponse {
    bool success = false;
    std::string message;
    bool userCancelled = false;
};

/// One platform's own sign-in.
class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;

    virtual bool Authenticated() const = 0;
    virtual ::SocialPlatform SocialPlatform() const = 0;
    virtual Engine::Task<AuthenticationResponse> SignInAsync() = 0;
    virtual Engine::Task<FirebaseAuthToken> GetAuthTokenAsync() = 0;
    virtual void SignOut() = 0;
};

/// Logs in to the social network, asking to see the player's friends.
class FacebookAuthenticator final : public IAuthenticator {
public:
    bool Authenticated() const override;
    ::SocialPlatform SocialPlatform() const override { return SocialPlatform::Facebook; }
    Engine::Task<AuthenticationResponse> SignInAsync() override;
    Engine::Task<FirebaseAuthToken> GetAuthTokenAsync() override;
    void SignOut() override;
};

/// Signs in to the device's games service.
class PlayGamesAuthenticator final : public IAuthenticator {
public:
    bool Authenticated() const override;
    ::SocialPlatform SocialPlatform() const override { return SocialPlatform::PlayGames; }
    Engine::Task<AuthenticationResponse> SignInAsync() override;
    Engine::Task<FirebaseAuthToken> GetAuthTokenAsync() override;
    void SignOut() override;
};

/// Gives a developer's machine, which has no games service, an account of its own.
class EditorAuthenticator final : public IAuthenticator {
public:
    static constexpr std::string_view EDITOR_UID_PREFIX = "editor_";

    bool Authenticated() const override;
    ::SocialPlatform SocialPlatform() const override { return SocialPlatform::Custom; }
    Engine::Task<AuthenticationResponse> SignInAsync() override;
    Engine::Task<FirebaseAuthToken> GetAuthTokenAsync() override;
    void SignOut() override { signedOut = true; }

private:
    bool signedOut = true;
};

/// The account that early versions made from the local player's id. It is only used to fetch their saves.
class ObsoleteGameCenterAuthenticator final : public IAuthenticator {
public:
    bool Authenticated() const override;
    ::SocialPlatform SocialPlatform() const override { return SocialPlatform::GameCenterObsolete; }
    Engine::Task<AuthenticationResponse> SignInAsync() override;
    Engine::Task<FirebaseAuthToken> GetAuthTokenAsync() override;
    void SignOut() override {}
};
