/*
 * Takes a rewarded video from the request to its payment. DisplayAd stores the source and callback
 * in the playback and asks the service to show a video; the handlers for opening, reward and
 * closing then run on the main thread and move the playback's flags on. The reward is granted once
 * the video is both rewarded and no longer showing, whichever is reported first. Initialize has to
 * come before DisplayAd, which uses the playback without checking it.
 */
#include "store/ads/AdManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "engine/system/Device.h"
#include "foundation/routines/MainThread.h"
#include "gamedata/Settings.h"
#include "platform/Platform.h"
#include "platform/videos/RewardedVideos.h"
#include "production/Player.h"
#include "services/ServiceSettings.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ads/ShowResult.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MusicManager.h"

#include <algorithm>

namespace AdManager {
namespace {

constexpr float MusicFadeOutSpeed = 1;
constexpr float MusicFadeInSpeed = 0.002f;

/// The latest request and how far its video has come. It owns the subscriptions to the service.
struct Playback : Engine::Tracked {
    AdSource source = AdSource::IdleReward;
    std::function<void()> resultCallback;
    bool isShowing = false;
    /// A video of this request has opened, so that another opening is not the request's.
    bool hasOpened = false;
    /// The reward was reported, and is not granted yet.
    bool rewarded = false;
};

std::unique_ptr<Playback> playback;

IRewardedVideos& Videos() {
    return Platform::Get<IRewardedVideos>();
}

// Gives null while there is no game session, which is why both fades are conditional.
Engine::Ref<MusicManager> Music() {
    const auto session = GameSession::Current();
    return session ? session->AudioManager()->MusicManager() : nullptr;
}

void GrantReward() {
    // The flag and the callback are taken out before anything else, so a failure further down
    // cannot lead to a second payment. It also lets the callback request another video, whose own
    // callback would be lost if the field were cleared afterwards.
    playback->rewarded = false;
    const AdSource source = playback->source;
    const auto resultCallback = std::exchange(playback->resultCallback, nullptr);
    const auto session = GameSession::Current();
    // Without a session there is no wallet to pay into. The request is over all the same, since
    // its callback has been taken out already.
    if (!session) {
        return;
    }

    session->Analytics().WatchAd();
    // Only totals that the settings list are reported here: with 5 and 10 in the list, a total of
    // 7 sends nothing.
    if (const int total = session->Analytics().TotalAdsWatched();
        std::ranges::count(Settings::AnalyticsSettings::ADS_WATCHED, total) > 0) {
        AnalyticsManager::AdsWatched(total);
    }
    AnalyticsManager::AdRewarded(source);
    AnalyticsManager::AdCurrencyEarned(source, Settings::AdCurrencySettings::CURRENCY_EARN_PER_AD);
    session->Player().AdCurrencyWallet().Earn(Settings::AdCurrencySettings::CURRENCY_EARN_PER_AD, source);
    // Rewarded, whatever failed before: this video has just paid its reward.
    AnalyticsManager::AdComplete(ShowResult::Rewarded, source);
    if (resultCallback) {
        resultCallback();
    }
}

// Readiness is read when the scheduled handler runs, as it may have changed since the service
// raised its event.
void HandleAvailabilityChanged() {
    OnAvailabilityChanged.Raise(IsReady());
}

void HandleOpened() {
    // Each video starts unrewarded. A flag left by one whose closing was never reported would
    // otherwise be paid when this one closes.
    playback->rewarded = false;
    playback->isShowing = true;
    // The exchange gives the old flag and sets it in one step. The first opening after DisplayAd
    // is reported with its source, and a further one without any.
    AnalyticsManager::AdStart(std::exchange(playback->hasOpened, true) ? std::nullopt
                                                                       : std::optional(playback->source));
    OnAdStart.Raise();
    if (const auto music = Music()) {
        music->FadeVolumeOut(MusicFadeOutSpeed);
    }
}

void HandleRewarded() {
    playback->rewarded = true;
    // While the video is showing, the payment waits for HandleClosed. If the reward is reported
    // after the closing, no further event would pay it, so it is granted at once.
    if (!playback->isShowing) {
        GrantReward();
    }
}

void HandleClosed() {
    // Cleared before the reward is granted, so that a requester's callback already finds
    // IsShowing() false.
    playback->isShowing = false;
    if (const auto music = Music()) {
        music->FadeVolumeIn(MusicFadeInSpeed);
    }
    if (playback->rewarded) {
        // Whatever was suspended for the video resumes, even if its requester fails.
        Engine::Guard("AdManager::GrantReward", GrantReward);
    }
    OnAdFinish.Raise();
}

void HandleShowFailed(int errorCode, const std::string& description) {
    const auto result = static_cast<ShowResult>(errorCode);
    Engine::Log::Error("Ad video failed. ErrorCode: {} Description: {}", Engine::EnumName(result), description);
    AnalyticsManager::AdFail(result, description);
}

// The outer function runs wherever the service raises its event and does nothing but schedule; the
// inner one runs the handler later on the main thread. Both capture a plain function pointer by
// value, so nothing can dangle in between.
auto OnMainThread(void (*handler)()) {
    // Guarded, so that no fault of the game unwinds into the service.
    return [handler] { MainThread::Schedule([handler] { Engine::Guard("AdManager", handler); }); };
}

} // namespace

void Initialize() {
    // Created first, because its address is the key of every subscription below.
    playback = std::make_unique<Playback>();
    IRewardedVideos& videos = Videos();
    videos.SetUserId(Engine::Device::UniqueId());
    videos.Initialize(ServiceSettings::Instance().mediationAppKey);
    videos.SetConsent(true);
    ApplicationSession::OnPause.Add(playback.get(), [](bool paused) { Videos().SetPaused(paused); });

    videos.OnAvailabilityChanged.Add(playback.get(), OnMainThread(HandleAvailabilityChanged));
    videos.OnOpened.Add(playback.get(), OnMainThread(HandleOpened));
    videos.OnClosed.Add(playback.get(), OnMainThread(HandleClosed));
    videos.OnRewarded.Add(playback.get(), OnMainThread(HandleRewarded));
    videos.OnShowFailed.Add(playback.get(), HandleShowFailed);
}

bool IsReady() {
    return Videos().IsReady();
}

PlacementState State() {
    // Of the enum's values only these two are ever returned, so a missing video always reads as
    // Waiting, whatever the cause.
    return IsReady() ? PlacementState::Ready : PlacementState::Waiting;
}

bool IsShowing() {
    // May be asked before Initialize, when there is no playback yet.
    return playback && playback->isShowing;
}

void DisplayAd(AdSource source, std::function<void()> resultCallback) {
    playback->source = source;
    // Makes the next opening the first of this request, so that HandleOpened reports it with the
    // new source.
    playback->hasOpened = false;
    playback->resultCallback = std::move(resultCallback);
    Engine::Log::Info("Ad button click");
    Videos().Show(Engine::EnumName(source));
}

} // namespace AdManager
