#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <vector>

enum class MinigameCompanionPhase { PreLaunch = 0, Preparation = 1, Minigame = 2 };

/// One of the companion's lines in a launch, with what it may add when the line's target is hit or missed. All are
/// terms.
struct MinigameCompanionText {
    std::vector<std::string> PositiveMessages() const;
    std::vector<std::string> NegativeMessages() const;
    void Describe(Engine::Fields& fields);

    MinigameCompanionPhase launchPhase = MinigameCompanionPhase::PreLaunch;
    std::string message;
    std::vector<std::string> positive;
    std::vector<std::string> negative;
};
