#pragma once

#include "engine/core/Task.h"

#include <string>

class ICloudFunctions;

/// The client of the game's functions in the cloud.
class FirebaseFunctions {
public:
    void Initialize() { func = CreateFunctions(); }
    void Dispose() { func = nullptr; }

    /// A token that signs the cloud identity in as that user; nothing after a failure, which is logged.
    Engine::Task<std::optional<std::string>> GetCustomAuthenticationLoginToken(std::string uId);

private:
    static ICloudFunctions* CreateFunctions();
    bool FunctionsAvailable(std::string_view caller) const;

    ICloudFunctions* func = nullptr;
};
