#pragma once

#include "engine/core/Enum.h"

/// How a video ended. The failures are the video service's error codes; codes without a name stay numbers.
enum class ShowResult {
    Rewarded = 0,
    UserCancelled = 1,
    NoFill = 509,
    NoInternet = 520,
    PlacementsAdsCap = 524,
    AdUnitAdsCap = 526
};

inline Engine::EnumTable<ShowResult> NamesOf(ShowResult) {
    using enum ShowResult;
    return {{Rewarded, "Rewarded"},     {UserCancelled, "UserCancelled"},       {NoFill, "NoFill"},
            {NoInternet, "NoInternet"}, {PlacementsAdsCap, "PlacementsAdsCap"}, {AdUnitAdsCap, "AdUnitAdsCap"}};
}
