#pragma once

#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsSources.h"

/// Asks the player to rate the game at a few good moments, and when asked to.
class ReviewManager final : public Engine::Tracked {
public:
    /// May be called any number of times.
    void Init();
    /// Within the remote maximum, and only if the player has neither rated nor just postponed.
    void ShowReviewPopup(AskForReviewSource source) const;
    void ForceShowReviewPopup(AskForReviewSource source) const;

private:
    void AfterRocketLaunchReview() const;
    void AfterDailyRewardReview(int day) const;
};
