#pragma once

#include "engine/core/Task.h"

#include <stdexcept>
#include <string>

struct WebRequestError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Fetches what an address holds.
class IWebClient {
public:
    /// The addresses of the simulated social network's pictures begin with this.
    static constexpr std::string_view SimulatedPictureScheme = "simulated-picture://";

    virtual ~IWebClient() = default;

    /// Throws WebRequestError.
    virtual Engine::Task<std::string> GetAsync(std::string url) = 0;
};
