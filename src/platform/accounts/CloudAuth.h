#pragma once

#include "engine/core/Data.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <stdexcept>

/// A cloud service has refused or failed.
struct CloudError : std::runtime_error {
    CloudError(int newCode, const std::string& message) : runtime_error(message), code(newCode) {}

    int code;
};

/// Proof that the player holds an account with another service.
struct CloudCredential {
    enum class Issuer { GamesService, SocialNetwork };

    Issuer issuer;
    std::string secret;
};

struct CloudUser {
    std::string userId;
    std::string displayName;
};

/// Turns accounts with other services into users of the cloud. Failures are CloudError.
class ICloudAuth {
public:
    using UserPointer = std::shared_ptr<const CloudUser>;

    /// The current user is another now. A sign-in raises it before it completes.
    Engine::Event<> OnStateChanged;

    virtual ~ICloudAuth() = default;

    /// Null while nobody is signed in.
    virtual UserPointer CurrentUser() const = 0;
    virtual Engine::Task<UserPointer> SignInWithCredentialAsync(CloudCredential credential) = 0;
    virtual Engine::Task<UserPointer> SignInWithCustomTokenAsync(std::string token) = 0;
    virtual void SignOut() = 0;
    virtual Engine::Task<> ReloadUserAsync() = 0;
    virtual Engine::Task<> DeleteUserAsync() = 0;
};

/// The game's own functions, which run in the cloud. Failures are CloudError.
class ICloudFunctions {
public:
    virtual ~ICloudFunctions() = default;

    virtual Engine::Task<Engine::Data> CallAsync(std::string name, Engine::Data argument) = 0;
};
