#pragma once

#include "engine/core/Task.h"
#include "platform/videos/RewardedVideos.h"

/// Plays a few seconds of a simulated video, during which game time stands still. It obeys the conditions "network"
/// and "video", which can also be "late" (the reward follows the close), or an error code or its name, with which every
/// request then fails.
class LocalVideos final : public IRewardedVideos, public Engine::Tracked {
public:
    static constexpr float VideoSeconds = 4;

    void SetUserId(const std::string&) override {}
    void Initialize(const std::string& applicationKey) override;
    void SetConsent(bool) override {}
    void SetPaused(bool paused) override { isPaused = paused; }

    bool IsReady() const override;
    void Show(const std::string& placement) override;

private:
    Engine::Routine WatchAvailability();
    Engine::Routine Play();
    /// Whether the video was watched to its end.
    Engine::Task<bool> ShowSheet();

    Engine::RoutineHandle watching;
    Engine::RoutineHandle playing;
    bool isPaused = false;
};
