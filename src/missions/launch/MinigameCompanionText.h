#pragma once

#include "engine/core/Fields.h"
#include "foundation/data/GenericJSONDatabase.h"

#include <string>
#include <vector>

enum class MinigameCompanionPhase { PreLaunch = 0, Preparation = 1, Minigame = 2 };

/// What became of a target: tapped full, tapped but not full when its time ran out, or never tapped at all.
enum class MinigameTargetOutcome { Completed, Missed, Untouched };

/// One of the companion's lines in a launch, with what it may add when the line's target is hit or missed. All are
/// terms.
struct MinigameCompanionText {
    std::vector<std::string> PositiveMessages() const;
    std::vector<std::string> NegativeMessages() const;
    /// For a target that was never tapped. A line that has none of its own says what it says of any miss.
    std::vector<std::string> UntouchedMessages() const;
    std::vector<std::string> Reactions(MinigameTargetOutcome outcome) const;
    void Describe(Engine::Fields& fields);

    MinigameCompanionPhase launchPhase = MinigameCompanionPhase::PreLaunch;
    std::string message;
    std::vector<std::string> positive;
    std::vector<std::string> negative;
    std::vector<std::string> untouched;
};

struct MinigameCompanionTextJson {
    void Describe(Engine::Fields& fields) { fields("MinigameCompanionTexts", texts); }

    std::vector<MinigameCompanionText> texts;
};

/// Everything that the companion can say in a launch.
class MinigameCompanionTextDatabase final
    : public GenericJSONDatabase<MinigameCompanionTextDatabase, MinigameCompanionTextJson> {
public:
    static constexpr std::string_view Path = "MinigameCompanionTexts";

    /// In the file's order.
    std::vector<MinigameCompanionText> GetTexts(MinigameCompanionPhase phase) const;
};
