#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class HangarIdleRewardManager;
enum class IdleRewardSource;

/// Decides, whenever the player comes back to a hangar or to the map, whether the time away is paid without fuss or
/// offered in a popup with two ways to multiply it, and pays it for every available hangar. A reward that was offered
/// and not taken keeps growing until the next offer.
class IdleRewardManager final : public Engine::Tracked {
public:
    /// Raised after every attempt to pay, even one that paid nothing.
    Engine::Event<> OnIdleRewardApplied;
    Engine::Event<HangarId> OnIdleObjectiveAdvancement;

    /// The idle income of all available hangars, without batteries: the unit in which prizes of coins are counted.
    static Number CalculateIdleGainPerSecondNoBoost();

    /// Research adds to both multipliers.
    static float IdleRewardAdMultiplier();
    static float IdleRewardCurrencyMultiplier();
    static int IdleRewardCurrencyCost();

    IdleRewardManager();
    void Dispose();

    void ShowIdleReward();
    /// False, with nothing paid, when the player cannot afford the boost.
    bool ApplyIdleReward(IdleRewardSource source, bool showParticles);
    /// Plays a video; only if that earns its reward does it pay and call back.
    void PrepareIdleRewardBoost(std::function<void()> callback);
    /// Before each save: notes in the hangars' records what an open offer holds, so that the next start offers that
    /// and the time that the game was closed, not the time played with it open.
    void SaveOpenOffer();

private:
    void CreateIdleRewardManagers();
    /// The popup holds an offer while the game is paused, and the time from the pause to the resume is added to it;
    /// the video's own pause does not count, nor does the time played while the popup is open.
    void ExtendOpenOffer(bool paused);
    /// Of the hangars that have been played; null if none has.
    const HangarIdleRewardManager* LongestIdle() const;
    /// Whether a popup would get in the way of something that the player is in the middle of.
    bool IsPlayerBusy() const;
    bool IsWorthParticles() const;
    void PayHangars(float multiplier, bool showParticles);

    /// Shared, because paying can lead to an offer that replaces them.
    std::vector<std::shared_ptr<HangarIdleRewardManager>> idleRewardManagers;
    bool isPlayingAd = false;
    /// Until the first offer: what the save holds of an offer that was open is this run's to take over.
    bool resumesSavedOffer = true;
    /// When the game was paused with an offer open; none for any other pause.
    std::optional<Engine::DateTime> offerPausedAt;
};
