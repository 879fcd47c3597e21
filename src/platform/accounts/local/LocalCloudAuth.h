#pragma once

#include "platform/accounts/CloudAuth.h"

#include <map>

/// Believes a credential when the stand-in that issued it does, and gives each account the same user id on every
/// device. It obeys the conditions "network" and "auth".
class LocalCloudAuth final : public ICloudAuth, public Engine::Tracked {
public:
    UserPointer CurrentUser() const override { return currentUser; }
    Engine::Task<UserPointer> SignInWithCredentialAsync(CloudCredential credential) override;
    Engine::Task<UserPointer> SignInWithCustomTokenAsync(std::string token) override;
    void SignOut() override { SetCurrentUser(nullptr); }
    Engine::Task<> ReloadUserAsync() override;
    Engine::Task<> DeleteUserAsync() override;

    /// Good for one sign-in as that user.
    std::string IssueCustomToken(std::string userId);

private:
    UserPointer SetCurrentUser(UserPointer user);

    UserPointer currentUser;
    std::map<std::string, std::string> userIdsByToken;
};

/// Has the one function "getCustomAuthTokenCall", which gives a token only for an id that is this device's own.
/// It obeys the conditions "network" and "functions", which can also be "empty".
class LocalCloudFunctions final : public ICloudFunctions {
public:
    explicit LocalCloudFunctions(LocalCloudAuth& newAuth) : auth(newAuth) {}

    Engine::Task<Engine::Data> CallAsync(std::string name, Engine::Data argument) override;

private:
    Engine::Ref<LocalCloudAuth> auth;
};
