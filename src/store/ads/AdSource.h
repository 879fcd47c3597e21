/*
 * Lists what a rewarded video can be watched for, with the text that AdManager hands to the video
 * service; a new value needs both entries.
 */
#pragma once

#include "engine/core/Enum.h"

/// What a rewarded video was watched for.
enum class AdSource { IdleReward, IncomeBoost, RefuelPhase, RandomReward, InstantBoost, Other, Artifact };

inline Engine::EnumTable<AdSource> NamesOf(AdSource) {
    using enum AdSource;
    return {{IdleReward, "IdleReward"},     {IncomeBoost, "IncomeBoost"},   {RefuelPhase, "RefuelPhase"},
            {RandomReward, "RandomReward"}, {InstantBoost, "InstantBoost"}, {Other, "Other"},
            {Artifact, "Artifact"}};
}
