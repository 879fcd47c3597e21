#pragma once

#include "accounts/signin/BaseSocialAuthHandler.h"

struct LocalFacebookUser;

/// The player's account with the social network. After each sign-in it reads their profile with their friends.
class FacebookAuthHandler final : public BaseSocialAuthHandler {
public:
    static constexpr const char* AUTO_LOGIN_PREFS = "FacebookAutoLogin";

    /// True when a profile has arrived; false whenever the account is not connected after that.
    Engine::Event<bool> OnLocalUserAvailable;

    FacebookAuthHandler();

    /// The profile that was read last, even after a sign-out; null before the first.
    const std::shared_ptr<const LocalFacebookUser>& LocalUser() const { return localUser; }
    /// Empty while nobody is logged in.
    std::string FacebookId() const;

private:
    bool FirstAutoLoginBehavior() const override { return false; }
    void SetState(AuthState state) override;
    Engine::Task<bool> Authenticate() override;
    Engine::Routine FetchLocalUserProfile();

    std::shared_ptr<const LocalFacebookUser> localUser;
};
