#pragma once

#include "platform/accounts/WebClient.h"

/// Serves the simulated storage's objects, and the simulated friends' pictures, which are drawn from the sprites under
/// Friends. Every other address is out of reach. It obeys the conditions "network" and "web".
class LocalWebClient final : public IWebClient {
public:
    Engine::Task<std::string> GetAsync(std::string url) override;
};
