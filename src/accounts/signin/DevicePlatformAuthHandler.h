#pragma once

#include "accounts/signin/BaseSocialAuthHandler.h"

/// The player's account with the device's games service, which the cloud save, the achievements and the leaderboard
/// need. It signs in by itself from the first start.
class DevicePlatformAuthHandler final : public BaseSocialAuthHandler {
public:
    static constexpr const char* AUTO_LOGIN_PREFS = "DeviceAutoLogin";

    explicit DevicePlatformAuthHandler(std::unique_ptr<IAuthenticator> platform = CreatePlatformAuthenticator())
        : BaseSocialAuthHandler(AUTO_LOGIN_PREFS, std::move(platform)) {}

    static std::unique_ptr<IAuthenticator> CreatePlatformAuthenticator();

private:
    bool FirstAutoLoginBehavior() const override { return true; }
};
