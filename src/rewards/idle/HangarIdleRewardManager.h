#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"

#include <optional>

class GameInfo;

/// What one hangar has produced between its last game time and a given moment, and the paying of it. Screens make
/// short-lived ones to show that amount.
class HangarIdleRewardManager {
public:
    /// The idle money has completed the present stage of the hangar's rocket.
    Engine::Event<::HangarId> OnIdleObjectiveAdvancement;

    /// What the slowest link of the hangar's chain allows, and the share of it that is earned while away.
    static Number GetProductionPerSecond(const GameInfo& hangar);
    static Number GetIdleRewardPerSecond(const GameInfo& hangar);

    HangarIdleRewardManager(Engine::DateTime offerTime, GameInfo& hangar) : initialTime(offerTime), gameInfo(hangar) {}

    ::HangarId HangarId() const;
    /// False for a hangar that has never been played; its idle time is the cap.
    bool HasLastGameTime() const;
    /// Where its time away begins.
    Engine::DateTime LastGameTimeDate() const;
    /// In seconds, with what was added to the offer, up to the cap. Negative after the clock was set back, and once the
    /// reward is paid.
    double IdleTime() const;
    /// Counts no more than the time that the player was away as the offer's. A hangar that was not the one played keeps
    /// producing while the player is elsewhere: what it made before that time away is paid now, at the plain rate and
    /// without a word, as its card on the map showed it, and its absence then begins where the time away does.
    /// Returns what that paid.
    Number CountTimeAway(double timeAway, bool wasPlayed);
    /// Long enough for the popup, and long enough for coins to fly.
    bool HasIdleIntervalPassed() const;
    bool HasResumeIntervalPassed() const;

    /// With the batteries that ran meanwhile. A screen passes the rate that it shows already.
    Number GetMoneyReward(std::optional<Number> moneyRewardPerSecond = std::nullopt) const;

    /// Holds the reward as it stands now, which the offer shows, and returns what is held. From now on saves keep the
    /// hangar's last game time, so the reward waits until it is paid.
    Number StoreIdleReward();
    /// Takes over the offer that was open when the game was last saved, if one was, and adds the time that the game
    /// was closed since, up to the cap. The time played with it open is not part of it.
    void ResumeSavedOffer();
    /// Notes in the hangar's record what the open offer holds, counted up to the given moment, for the next start.
    void SaveOffer(Engine::DateTime countedUntil);
    void ForgetSavedOffer();
    /// Adds the last seconds up to now to the offer: what was held, or else the reward as it stands, stays, and the new
    /// time counts up to the cap. Returns what is held now.
    Number ExtendIdleReward(double seconds);
    /// Pays into the wallet and the rocket what was held, or else the reward as it stands, and begins the next idle
    /// period.
    void ApplyIdleReward(float multiplier, bool showParticles);

private:
    /// The last seconds up to now, at the hangar's rate unless another is given, with the batteries that ran then.
    Number MoneyRewardOver(double seconds, std::optional<Number> moneyRewardPerSecond = std::nullopt) const;
    void AdvanceObjective(const Number& progress);

    Engine::DateTime initialTime;
    /// The time since the last game time, up to the cap.
    double SinceLastGameTime() const;

    /// The most that the offer counts: the time that the player was away, where that is known.
    std::optional<double> timeAwayLimit;
    /// The time away that an offer taken over from the last run had shown. It stands in for the time since the last
    /// game time, which also holds the time that was played with that offer open.
    std::optional<double> resumedTime;
    /// Time away that the offer gained after it was made.
    double addedTime = 0;
    GameInfo& gameInfo;
    /// A battery that ran during the absence may end while the offer is open; the offer still pays what it showed.
    std::optional<Number> storedReward;
};
