/*
 * Decides when the player is asked to rate the game. Init subscribes to two game events, a rocket
 * launch and a daily reward, and each handler filters by launch count or day before it calls
 * ShowReviewPopup. That method applies the remote maximum first and then the platform prompt's own
 * answer. Both ways of showing go through PrepareToShow, so the popup knows its source and the
 * request is reported before anything becomes visible.
 */
#include "services/review/ReviewManager.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "gamedata/Settings.h"
#include "platform/Platform.h"
#include "platform/RatingPrompt.h"
#include "rewards/daily/DailyRewardManager.h"
#include "services/ServiceSettings.h"
#include "services/analytics/Analytics.h"
#include "services/remote/RemoteSettings.h"
#include "services/review/ReviewPopups.h"
#include "ui/hud/PersistentUI.h"

namespace {

constexpr int TutorialLaunches = 4;

/// A request counts whether or not anything is shown.
AskForReviewPopupUI& PrepareToShow(AskForReviewSource source) {
    AskForReviewPopupUI& popup = *GameSession::Current()->PersistentUI()->AskForReviewUI();
    popup.Setup(source);
    GameSession::Current()->Analytics().AskForReview();
    Engine::Log::Info("Asking for review {}", Engine::EnumName(source));
    return popup;
}

} // namespace

void ReviewManager::Init() {
    const ServiceSettings& settings = ServiceSettings::Instance();
    Platform::Get<IRatingPrompt>().Initialize(
        Engine::Format(settings.storeLink, settings.storeAppId, settings.packageId), Engine::TimeSpan::FromDays(1));

    GameSession& session = *GameSession::Current();
    // Removing first lets Init run again without a second subscription, which would handle one
    // launch twice.
    session.OnRocketLaunched.RemoveAll(this);
    session.OnRocketLaunched.Add(this, &ReviewManager::AfterRocketLaunchReview);
    session.DailyRewardManager().OnDailyRewardObtained.RemoveAll(this);
    session.DailyRewardManager().OnDailyRewardObtained.Add(this, &ReviewManager::AfterDailyRewardReview);
}

void ReviewManager::ShowReviewPopup(AskForReviewSource source) const {
    if (GameSession::Current()->Analytics().TimesRequestedReview() >
        RemoteSettings::Review::MaximumAskForReviewTimes.Value()) {
        return;
    }
    AskForReviewPopupUI& popup = PrepareToShow(source);
    if (Platform::Get<IRatingPrompt>().MayAsk()) {
        popup.SetActive(true);
    }
}

// Skips the remote maximum and MayAsk, but is reported to analytics like every other request.
void ReviewManager::ForceShowReviewPopup(AskForReviewSource source) const {
    PrepareToShow(source).SetActive(true);
}

void ReviewManager::AfterRocketLaunchReview() const {
    const int launches = GameSession::Current()->TotalRocketsLaunched();
    const int interval = RemoteSettings::Review::AskAfterLaunches.Value();
    // The first four launches never ask, and an interval of 0 turns the question off and keeps the
    // modulo from dividing by zero. With an interval of 10 the player is asked at launches 14, 24
    // and 34.
    if (launches > TutorialLaunches && interval != 0 && (launches - TutorialLaunches) % interval == 0) {
        ShowReviewPopup(AskForReviewSource::RocketLaunched);
    }
}

void ReviewManager::AfterDailyRewardReview(int day) const {
    if (day == Settings::ReviewSettings::ASK_ON_DAILY_REWARD_DAY) {
        ShowReviewPopup(AskForReviewSource::DailyReward);
    }
}
