#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Task.h"

#include <map>

enum class FetchFailureReason { Invalid, Throttled, Error };

inline Engine::EnumTable<FetchFailureReason> NamesOf(FetchFailureReason) {
    using enum FetchFailureReason;
    return {{Invalid, "Invalid"}, {Throttled, "Throttled"}, {Error, "Error"}};
}

/// A service that lets the game be tuned after release. Values are texts. They are first fetched and then activated,
/// so that they never change behind the game's back, and both sets are kept between runs.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    /// What GetValue() answers for keys that the active set lacks.
    virtual void SetDefaults(std::map<std::string, std::string> newDefaults) = 0;
    /// Gives the reason if it failed.
    virtual Engine::Task<std::optional<FetchFailureReason>> FetchAsync() = 0;
    /// False when nothing was fetched since the last activation, or when what was fetched is active already.
    virtual bool ActivateFetched() = 0;
    /// Empty for a key with neither a value nor a default.
    virtual std::string GetValue(const std::string& key) = 0;
};
