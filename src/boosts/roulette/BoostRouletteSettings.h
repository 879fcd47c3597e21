#pragma once

#include "boosts/roulette/RoulettePrizes.h"
#include "engine/core/Fields.h"

/// One slice of the wheel.
struct BoostRouletteBalance {
    const std::shared_ptr<const IRoulettePrize>& Prize() const { return reward.RouletteReward(); }
    /// Grey if the text is no colour.
    Engine::Color BackgroundColor() const;

    void Describe(Engine::Fields& fields);

    std::string sliceId;
    BoostRouletteRewardModel reward;
    std::string backgroundColor;
    /// The slice's weight in every pick.
    float baseSpinChance = 0;
    /// These two are part of the format, but no rule reads them.
    float freeSpinChance = 0;
    std::vector<float> respinChances;
};

/// Two slices may look alike, so they are told apart by their addresses.
using RouletteSlice = std::shared_ptr<const BoostRouletteBalance>;

/// A preset: the slices of a whole wheel, anticlockwise.
struct BoostRouletteSettings {
    void Describe(Engine::Fields& fields) { fields("rewards", rewards); }

    std::vector<std::shared_ptr<BoostRouletteBalance>> rewards;
};

/// Preset i is the wheel after i spins of a series. All have the same number of slices, and at least one for each spin.
struct BoostRouletteSettingsVariant {
    void Describe(Engine::Fields& fields) { fields("presets", presets); }

    std::vector<BoostRouletteSettings> presets;
};
