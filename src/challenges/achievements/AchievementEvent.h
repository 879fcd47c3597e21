#pragma once

#include "challenges/GameEventListener.h"
#include "challenges/achievements/AchievementInstance.h"

/// The trigger of one achievement: it looks at the condition again after each event that it watches.
class AchievementEvent final : public GameEventListener {
public:
    Engine::Event<AchievementId> OnAchievementComplete;

    explicit AchievementEvent(AchievementInstance watched) : instance(std::move(watched)) {}

    void AddListeners() { instance.Achievement().condition.addListeners(*this); }

    template <class... Args>
    void Watch(Engine::Event<Args...>& event) {
        event.Add(this, &AchievementEvent::EvaluateCompletion);
    }

    /// Reports the achievement if its condition holds, and says whether it does.
    bool EvaluateCompletion();

private:
    AchievementInstance instance;
};
