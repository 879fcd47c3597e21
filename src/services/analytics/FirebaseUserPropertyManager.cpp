/*
 * Turns the player's running totals into named tiers and sends them as user properties. Initialize
 * starts at once when Firebase is available, and otherwise waits for the dependency result. Start
 * sends the four properties first, then subscribes to the events that refresh them one by one.
 */
#include "services/analytics/FirebaseUserPropertyManager.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "platform/Platform.h"
#include "platform/telemetry/Telemetry.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseManager.h"
#include "store/ads/AdManager.h"
#include "store/purchases/IAPManager.h"

namespace {

struct ProfileTier {
    const char* name;
    int minimum;
};

// The minimums must rise and the first must be 0, here and in the two tables below, because TierOf
// does a binary search on them.
constexpr ProfileTier UserPlayerProfile[] = {
    {"newbie_player", 0}, {"casual_player", 5}, {"midcore_player", 20}, {"core_player", 50}, {"hardcore_player", 100}};
constexpr ProfileTier UserAdProfile[] = {{"ad_none", 0},    {"ad_minnow", 1},   {"ad_dolphin", 20},
                                         {"ad_whale", 100}, {"ad_kraken", 500}, {"ad_cthulhu", 1000}};
constexpr ProfileTier UserShopProfile[] = {
    {"shop_none", 0}, {"shop_minnow", 1}, {"shop_dolphin", 5}, {"shop_whale", 20}, {"shop_kraken", 50}};

// Finds the first tier whose minimum exceeds the count and steps back one. For 20 rockets that
// first tier is core_player (50), so the result is midcore_player. Raising a negative count to 0
// keeps the search past the first row, so there is a row to step back to.
const char* TierOf(std::span<const ProfileTier> tiers, int count) {
    return std::prev(std::ranges::upper_bound(tiers, std::max(count, 0), {}, &ProfileTier::minimum))->name;
}

void SetUserProperty(const std::string& name, const std::string& value) {
    Platform::Get<ICloudAnalytics>().SetUserProperty(name, value);
}

} // namespace

void FirebaseUserPropertyManager::Initialize() {
    if (firebase.Available()) {
        Start();
    } else {
        // Initialize can run again while the result is still pending; removing the earlier
        // subscription first keeps Start from running twice for one result.
        firebase.OnFirebaseDependenciesResult.RemoveAll(this);
        firebase.OnFirebaseDependenciesResult.Add(this, &FirebaseUserPropertyManager::Start);
    }
}

void FirebaseUserPropertyManager::Start() {
    // The dependency result may report failure, or arrive when no session is running. The updates
    // below use the session without a check of their own.
    if (!firebase.Available() || !GameSession::Current()) {
        return;
    }
    UpdatePlayerProfileType();
    UpdateAdProfileType();
    UpdateShopProfileType();
    UpdateBuyerProfileType();
    AddListeners();
}

void FirebaseUserPropertyManager::AddListeners() {
    // The session owns these subscriptions, so none of them survives it.
    GameSession* const session = GameSession::Current();
    session->OnRocketLaunched.Add(session, [this] { UpdatePlayerProfileType(); });
    session->IAPManager()->OnItemBought.Add(session, [this] { UpdateShopProfileType(); });
    session->IAPManager()->OnIAPBought.Add(session, [this] { UpdateBuyerProfileType(); });
    AdManager::OnAdStart.Add(session, [this] { UpdateAdProfileType(); });
}

void FirebaseUserPropertyManager::UpdatePlayerProfileType() const {
    SetUserProperty("user_player_profile", TierOf(UserPlayerProfile, GameSession::Current()->TotalRocketsLaunched()));
}

void FirebaseUserPropertyManager::UpdateAdProfileType() const {
    SetUserProperty("user_ad_profile", TierOf(UserAdProfile, GameSession::Current()->Analytics().TotalAdsWatched()));
}

void FirebaseUserPropertyManager::UpdateShopProfileType() const {
    SetUserProperty("user_shop_profile", TierOf(UserShopProfile, GameSession::Current()->Analytics().ItemsBought()));
}

void FirebaseUserPropertyManager::UpdateBuyerProfileType() const {
    // Unlike the other properties this is a yes or no, sent as text: one purchase is enough to
    // make it true.
    SetUserProperty("user_buyer", Engine::ToText(GameSession::Current()->Analytics().IAPBought() > 0));
}
