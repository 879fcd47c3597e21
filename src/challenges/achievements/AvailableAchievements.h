#pragma once

#include "challenges/achievements/AchievementId.h"

#include <functional>
#include <span>

class AchievementEvent;

/// What earns an achievement. It reads the game's own statistics, so whatever was done in earlier runs counts.
struct AchievementCondition {
    std::function<bool()> isComplete;
    /// Has a trigger watch the events after which the condition may have come true.
    void (*addListeners)(AchievementEvent& trigger);
};

struct Achievement {
    AchievementId id;
    /// The games service keeps it secret until it is earned.
    bool isHidden;
    AchievementCondition condition;
};

namespace AvailableAchievements {

/// In the order in which they are checked.
std::span<const Achievement> Achievements();

} // namespace AvailableAchievements
