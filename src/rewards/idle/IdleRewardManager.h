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
    /// The game pauses, after the save that the pause brings, or comes back, before anything offers the reward: the
    /// time between the two, by the game clock, is time away. A welcome back that is open adds it to what it shows;
    /// otherwise the next offer counts it, and only it, whichever screen is open then.
    void HandlePause(bool paused);
    /// Where the absence of the hangar that was played last begins, as the next offer will count it: a save notes it
    /// as the hangar's last game time. None for another hangar, and before the first offer of a run, when the hangar's
    /// own last game time tells.
    std::optional<Engine::DateTime> AbsenceStart(HangarId hangar) const;
    /// Before each save: notes in the hangars' records what an open offer holds, so that the next start offers that
    /// and the time that the game was closed, not the time played with it open.
    void SaveOpenOffer();

private:
    void CreateIdleRewardManagers();
    /// By the game clock, which a clock set back and forward again does not move.
    static double SecondsSince(Engine::DateTime moment);

    /// The popup holds an offer while the game is paused, and the time from the pause to the resume is added to it;
    /// the video's own pause does not count, nor does the time played while the popup is open.
    void ExtendOpenOffer(bool paused);
    /// Limits each hangar's offer to the time away, and pays what the hangars that were not played made before it.
    void CountTimeAway();
    /// The offer is being made: from here on, only the pauses to come count as time away.
    void BeginNextAbsence();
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
    /// When the game was paused with no offer open, until it comes back.
    std::optional<Engine::DateTime> pausedAt;
    /// The time away since the last offer, in seconds; none before the first offer of a run, which counts the time
    /// that the game was closed from the last game time of the hangar that it opens in.
    std::optional<double> timeAway;
    /// The hangar that was played before the time away, whose crews earned what they made while it was on screen,
    /// under the map and the screens over it too.
    HangarId playedHangar = HangarId::Invalid;
};
