/*
 * Registers the settings and binds each one to a name; a field added to the struct needs its own
 * entry here to be described as well.
 */
#include "services/ServiceSettings.h"

#include "engine/scene/Registry.h"

ENGINE_REGISTER(ServiceSettings);

void ServiceSettings::Describe(Engine::Fields& fields) {
    fields("flurryIosKey", flurryIosKey);
    fields("flurryAndroidKey", flurryAndroidKey);
    fields("tenjinApiKey", tenjinApiKey);
    fields("mediationAppKey", mediationAppKey);
    fields("storeLink", storeLink);
    fields("storeAppId", storeAppId);
    fields("packageId", packageId);
    fields("workstationLeaderboardId", workstationLeaderboardId);
    fields("signsInAsEditor", signsInAsEditor);
}
