/*
 * Picks the authenticator for a handler that is constructed without one; a service setting decides
 * between editor and games service.
 */
#include "accounts/signin/DevicePlatformAuthHandler.h"

#include "services/ServiceSettings.h"

std::unique_ptr<IAuthenticator> DevicePlatformAuthHandler::CreatePlatformAuthenticator() {
    if (ServiceSettings::Instance().signsInAsEditor) {
        return std::make_unique<EditorAuthenticator>();
    }
    return std::make_unique<PlayGamesAuthenticator>();
}
