/*
 * Decides when each offer may show, from the saved date, remote settings and the state of the
 * store. The piggy bank and the reminder compare the time since their date with a cooldown. The
 * regional offer instead runs a period: Enable reads its length and renews the date if due, and
 * CanShow then asks for time left.
 */
#include "store/offers/Offers.h"

#include "app/GameSession.h"
#include "production/Player.h"
#include "services/remote/RemoteSettings.h"
#include "store/bundles/BundleManager.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/purchases/IAPManager.h"

using Engine::TimeSpan;

bool PiggyBankOffer::CanShow() const {
    namespace Rules = RemoteSettings::Offers::PiggyBank;
    return IAPManager::IsAvailable() &&
           GameSession::Current()->Player().PiggyBank().CurrentReward() >= Rules::RewardThreshold.Value() &&
           TimeSinceOfferStart() >= TimeSpan::FromSeconds(Rules::Cooldown.Value());
}

bool RegionalBundleOffer::IsSoldOut() {
    const PlayerBundleManager& bundles = BundleManager::PlayerBundleManager();
    return bundles.HasConsumedRegionalBundles(bundles.ActiveRegionalBundles());
}

TimeSpan RegionalBundleOffer::TimeLeft() const {
    // With no period this is the longest span negated, so a check for time left fails.
    return period ? TimeLeftOn(*period) : TimeSpan() - TimeSpan::Max();
}

std::optional<std::string> RegionalBundleOffer::FirstActiveBundle() {
    const auto& bundles = BundleManager::PlayerBundleManager().ActiveRegionalBundles();
    return bundles.empty() ? std::nullopt : std::optional(bundles.front().instanceId);
}

void RegionalBundleOffer::Enable() {
    const auto& bundles = BundleManager::PlayerBundleManager().ActiveRegionalBundles();
    period = bundles.empty() ? std::nullopt : std::optional(TimeSpan::FromSeconds(bundles.front().bundle.timer));
    firstBundle = FirstActiveBundle();

    Engine::Event<>& onUpdated = GameSession::Current()->BundleManager().OnActiveBundlesUpdated;
    // Enable runs again on every bundle update, so the earlier listener goes first and they do not
    // pile up.
    onUpdated.RemoveAll(this);
    onUpdated.Add(this, &RegionalBundleOffer::UpdateBundles);

    const TimeSpan cooldown = TimeSpan::FromSeconds(RemoteSettings::Offers::RegionPackCooldown.Value());
    // With a period of 24 hours and a cooldown of 48, a start 73 hours ago begins a new period,
    // while one 30 hours ago leaves the offer off. The date must be renewed before IOffer::Enable,
    // whose CanShow reads it.
    if (period && TimeSinceOfferStart() > *period + cooldown) {
        StampDate();
    }
    IOffer::Enable();
}

bool RegionalBundleOffer::CanShow() const {
    return IAPManager::IsAvailable() && !IsSoldOut() && TimeLeft() >= TimeSpan();
}

void RegionalBundleOffer::UpdateBundles() {
    // Another sale starts a period of its own; the same one, recomputed as the remote values arrive, runs on to its
    // end.
    if (FirstActiveBundle() != firstBundle) {
        StampDate();
    }
    // Has to follow the comparison, because it overwrites firstBundle with the current id.
    Enable();
}

bool BundleReminderOffer::CanShow() const {
    return TimeSinceOfferStart() >= TimeSpan::FromSeconds(RemoteSettings::Offers::ValuePackCooldown.Value());
}
