#pragma once

#include "engine/core/Event.h"

#include <string>

/// The service that shows videos for a reward. A request ends in a failure, or in a video that opens and closes; the
/// reward, if it was earned, is reported before or after the close. The events may come on any thread.
class IRewardedVideos {
public:
    Engine::Event<bool> OnAvailabilityChanged;
    Engine::Event<> OnOpened;
    Engine::Event<> OnRewarded;
    Engine::Event<> OnClosed;
    /// The service's error code and its description.
    Engine::Event<int, const std::string&> OnShowFailed;

    virtual ~IRewardedVideos() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize(const std::string& applicationKey) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;
};
