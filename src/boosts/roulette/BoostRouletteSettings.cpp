/*
 * Lists a wheel slice's fields for the serializer by fixed keys, and parses its colour text,
 * falling back to mid grey when the parser throws a std::exception.
 */
#include "boosts/roulette/BoostRouletteSettings.h"

Engine::Color BoostRouletteBalance::BackgroundColor() const {
    try {
        return Engine::Color::Parse(backgroundColor);
    } catch (const std::exception&) {
        return {0.5f, 0.5f, 0.5f};
    }
}

void BoostRouletteBalance::Describe(Engine::Fields& fields) {
    fields("sliceId", sliceId);
    fields("reward", reward);
    fields("backgroundColor", backgroundColor);
    fields("freeSpinChance", freeSpinChance);
    fields("baseSpinChance", baseSpinChance);
    fields("respinChances", respinChances);
}
