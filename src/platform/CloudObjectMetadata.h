#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <utility>
#include <vector>

/// What the cloud storage says about one stored object.
struct CloudObjectMetadata {
    std::string name;
    Engine::DateTime creationTime;
    Engine::DateTime updatedTime;
    /// The uploader's own entries, as keys and values.
    std::vector<std::pair<std::string, std::string>> customData;
};
