#pragma once

#include "challenges/achievements/AchievementInstance.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>

class AchievementEvent;
enum class AuthState;

/// Reports achievements to the games service once the player is signed in. The game keeps no record of them: each
/// session reports all that are earned already, and watches for the rest.
class AchievementManager final : public Engine::Tracked {
public:
    /// Throws InvalidOperation for a value that is no achievement.
    static const Achievement& GetAchievementById(AchievementId id);

    AchievementManager();

    /// Starts now, or when the player signs in to the games service.
    void Initialize();
    void Dispose();

    const std::vector<AchievementInstance>& ActiveAchievements() const { return activeAchievements; }
    const AchievementInstance& GetAchievementInstanceById(AchievementId id) const;

private:
    void DoInitialize(AuthState state);
    void StartAchievementTracking(const AchievementInstance& instance);
    void StopAchievementTracking(AchievementId id) { achievementEventListeners.erase(id); }

    std::vector<AchievementInstance> activeAchievements;
    std::map<AchievementId, std::shared_ptr<AchievementEvent>> achievementEventListeners;
};
