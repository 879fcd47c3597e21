#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Task.h"

/// The names travel in reports, so they keep the service's own spelling.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

Engine::EnumTable<DependencyStatus> NamesOf(DependencyStatus);

/// What all cloud services need before any of them can be used.
class ICloudApp {
public:
    virtual ~ICloudApp() = default;

    /// Always answers in a later frame.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

/// Answers by the condition "cloud": "on", or a status's name; anything else is UnavailableOther.
class LocalCloudApp final : public ICloudApp {
public:
    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
};
