#pragma once

#include "engine/core/Data.h"

#include <random>

/// Damages a save as a bad disk, a buggy version or a meddling player might. The same seed does the same damage.
class SaveMutator {
public:
    explicit SaveMutator(unsigned seed) : random(seed) {}

    /// Mostly leaves valid JSON, because that is what gets past the parser and into the game.
    std::string Mutate(const Engine::Data& save);
    /// What was done, for a failure's message.
    const std::string& Report() const { return report; }

private:
    std::size_t Below(std::size_t count) { return random() % count; }
    Engine::Data MutateBelow(const Engine::Data& node);
    template <class Children>
    Engine::Data MutateOneOf(Children children);
    Engine::Data Replacement(const Engine::Data& node);
    std::string DamageBytes(std::string text);

    std::mt19937 random;
    /// One value of the wrong type makes the whole file unreadable, so only the other changes come in dozens.
    bool keepsTypes = false;
    std::string report;
};
