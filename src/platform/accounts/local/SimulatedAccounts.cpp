/*
 * Supplies the identities that the simulated services sign in with, registers those services with
 * the platform, and decides whether one can be reached. The services call Read during sign-in or a
 * query, so an edited file applies from the next such call.
 */
#include "platform/accounts/local/SimulatedAccounts.h"

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "platform/Platform.h"
#include "platform/accounts/local/LocalCloudAuth.h"
#include "platform/accounts/local/LocalCloudStorage.h"
#include "platform/accounts/local/LocalGamesService.h"
#include "platform/accounts/local/LocalSocialNetwork.h"
#include "platform/accounts/local/LocalWebClient.h"

SimulatedAccounts SimulatedAccounts::Read() {
    try {
        const auto json = Engine::Files().Read(Engine::Application::DataFolder() / "SimulatedAccounts.json");
        // Without a file, "{}" names no field and the defaults of the struct stay.
        return Engine::FromJson<SimulatedAccounts>(json.value_or("{}"));
    } catch (const std::exception& error) {
        Engine::Log::Warning("SimulatedAccounts.json is unreadable, so the defaults apply: {}", error.what());
        return {};
    }
}

void SimulatedAccounts::Describe(Engine::Fields& fields) {
    fields("gamesPlayer", gamesPlayer);
    fields("localPlayer", localPlayer);
    fields("socialId", socialId);
    fields("socialName", socialName);
}

void Platform::UseLocalAccounts() {
    Provide<IGamesService, LocalGamesService>();
    Provide<ILocalPlayer, SimulatedLocalPlayer>();
    Provide<ISocialNetwork, LocalSocialNetwork>();
    // The inner Provide runs first, because the cloud functions are built on the auth service it
    // returns.
    Provide<ICloudFunctions, LocalCloudFunctions>(Provide<ICloudAuth, LocalCloudAuth>());
    Provide<ICloudStorage, LocalCloudStorage>();
    Provide<IWebClient, LocalWebClient>();
}

bool Platform::CanReach(std::string_view service) {
    // The network comes before the service's own condition: without it, no service is reachable.
    return IsWorking("network") && Condition(service) != "off";
}
