/*
 * Keeps the key names and types of the oldest statistics, so that a record in that form can still
 * be read and written. It only holds data.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "foundation/Number.h"

namespace Obsolete {

/// The statistics as the oldest saves kept them. No migration goes back that far.
struct Analytics {
    void Describe(Engine::Fields& fields) {
        fields("FirstPlayTimeUtcBinary", firstPlayTimeUtc);
        fields("ObjectiveCurrencyEarned", objectiveCurrencyEarned);
        fields("ObjectivePlayTimeUtcBinary", objectivePlayTimeUtc);
        fields("TotalTimePlayed", totalTimePlayed);
        fields("SessionTimePlayed", sessionTimePlayed);
        fields("TimesRequestedReview", timesRequestedReview);
    }

    // A new record counts its own construction as the first play, until reading replaces the time.
    Engine::DateTime firstPlayTimeUtc = Engine::DateTime::UtcNow();
    Number objectiveCurrencyEarned;
    Engine::DateTime objectivePlayTimeUtc;
    std::int64_t totalTimePlayed = 0;
    std::int64_t sessionTimePlayed = 0;
    int timesRequestedReview = 0;
};

} // namespace Obsolete
