#pragma once

#include "challenges/GameEventListener.h"

#include <string>

struct DefinedDailyMission;

/// How far one step took a daily mission.
struct MissionProgress {
    float ProgressRatio() const { return static_cast<float>(progress) / static_cast<float>(goal); }
    bool IsComplete() const { return progress >= goal; }

    std::string missionInstanceId;
    std::string missionId;
    int previous = 0;
    int progress = 0;
    int goal = 0;
};

/// Counts the progress of one active mission, straight into its saved record. The mission's number says which event of
/// the game it listens to.
class DailyMissionEvent final : public GameEventListener {
public:
    Engine::Event<const MissionProgress&> OnUpdateProgress;

    /// Starts listening. Throws std::invalid_argument for a number that missions may not use.
    explicit DailyMissionEvent(std::shared_ptr<DefinedDailyMission> trackedMission);

    void UpdateProgress(int count);

private:
    std::shared_ptr<DefinedDailyMission> mission;
};
