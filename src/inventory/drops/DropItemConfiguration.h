#pragma once

#include "gamedata/Settings.h"

/// How often a worker drops something, and what it is like. Left alone it holds the ordinary values.
struct DropItemConfiguration {
    static const DropItemConfiguration DefaultConfiguration;

    /// The range of the factor on the worker's load.
    glm::vec2 prizeMultiplier = Settings::DropItemSettings::PRIZE_MULTIPLIER;
    float hardCurrencyProbability = Settings::DropItemSettings::HARD_CURRENCY_PROBABILITY;
    float probability = Settings::DropItemSettings::PROBABILITY;
    float firstTripProbability = Settings::DropItemSettings::FIRST_TRIP_PROBABILITY;
    /// In seconds, once the item has come to rest.
    float lifetime = Settings::DropItemSettings::LIFETIME;
    float itemScale = Settings::DropItemSettings::ITEM_SCALE;
};

inline constexpr DropItemConfiguration DropItemConfiguration::DefaultConfiguration{};
