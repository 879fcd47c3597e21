/*
 * Tests the watched condition and, once it holds, reports the achievement before announcing it.
 */
#include "challenges/achievements/AchievementEvent.h"

bool AchievementEvent::EvaluateCompletion() {
    if (!instance.Achievement().condition.isComplete()) {
        return false;
    }
    instance.CompleteAchievement();
    OnAchievementComplete.Raise(instance.Id());
    return true;
}
