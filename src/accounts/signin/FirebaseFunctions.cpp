/*
 * Calls the game's cloud functions and turns failures into an empty result. Initialize fetches the
 * service and Dispose lets go of it. In between, each call first checks that both the cloud
 * library and the service are available.
 */
#include "accounts/signin/FirebaseFunctions.h"

#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/accounts/CloudAuth.h"
#include "services/cloud/FirebaseManager.h"

ICloudFunctions* FirebaseFunctions::CreateFunctions() {
    try {
        return &Platform::Get<ICloudFunctions>();
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to create firebase functions: {}", error.what());
        return nullptr;
    }
}

bool FirebaseFunctions::FunctionsAvailable(std::string_view caller) const {
    const FirebaseManager& firebase = ApplicationSession::Firebase();
    if (firebase.Available() && func) {
        return true;
    }
    Engine::Log::Error("Failed to execute {}. Dependency Status={}Func status: {}", caller,
                       Engine::EnumName(firebase.DependencyStatus()), func ? Engine::TypeName(typeid(*func)) : "");
    return false;
}

Engine::Task<std::optional<std::string>> FirebaseFunctions::GetCustomAuthenticationLoginToken(std::string uId) {
    if (!FunctionsAvailable("GetCustomAuthenticationLoginToken")) {
        co_return std::nullopt;
    }
    try {
        const Engine::Data answer = co_await func->CallAsync("getCustomAuthTokenCall", Engine::Data(uId));
        const Engine::Data* token = answer.Find("token");
        // An answer without the field is handled like a failed call: the exception goes to the
        // handler below, which logs it and returns nothing.
        if (!token) {
            throw Engine::DataError("The answer holds no token.");
        }
        // A token that is present but not text gives an empty result without an exception.
        co_return token->IsText() ? std::optional(token->AsText()) : std::nullopt;
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to get login token: {}", error.what());
        co_return std::nullopt;
    }
}
