#pragma once

#include "boosts/IncomeBoostCalculator.h"
#include "foundation/routines/UniqueCoroutine.h"

class IncomeBoostItem;
struct GameSessionModel;

/// Keeps the running income boosts, whether they come from batteries, the space dog or the roulette. It starts them,
/// removes them within a second of their end, and knows what they multiply all income by. It writes through to the
/// save, and raises its events once the totals are up to date.
class IncomeBoostManager final : public Engine::Tracked {
public:
    using Activations = std::vector<std::shared_ptr<IncomeBoostActivation>>;

    static constexpr float BaseMultiplier = IncomeBoostCalculator::BASE_MULTIPLIER;

    Engine::Event<> OnBoostActivated;
    Engine::Event<> OnBoostExpired;
    /// These two carry the boost's item id.
    Engine::Event<const std::string&> OnSpecificBoostActivated;
    Engine::Event<const std::string&> OnSpecificBoostExpired;

    /// That of the running session.
    static IncomeBoostManager& Current();

    /// Boosts that ended while the game was closed are gone when this returns.
    explicit IncomeBoostManager(GameSessionModel& applicationModel);
    void Dispose();

    /// Oldest first.
    const Activations& ActiveIncomeBoosts() const { return activations; }
    /// Those that have run out within the longest time away that is paid, in the order of their end. The hangars that
    /// the player was away from earned them all the same.
    const Activations& EndedIncomeBoosts() const { return endedActivations; }
    float TotalMultiplier() const { return IncomeBoostCalculator::GetGlobalMultiplier(globalBoosts); }
    /// The shares of the total that come from the space dog and from the roulette; 0 without such a boost.
    float LaikaMultiplier() const;
    float RouletteMultiplier() const;
    /// The time until the next boost ends, which may have passed already. Zero without boosts.
    Engine::TimeSpan GetMinimumDurationLeft() const;

    /// Starts a boost now, beside any that run with the same id.
    void ActivateGlobalBoost(const IncomeBoostItem& incomeBoost);
    /// The same for a boost that comes from no battery.
    void ActivateGlobalBoost(std::string_view boostId, float multiplier, float seconds);
    void IncreaseBoostDuration(IncomeBoostActivation& boost, double increaseSeconds);
    /// Removes the first activation that equals this one.
    void ClearBoost(IncomeBoostActivation boost);
    /// Raises only OnBoostExpired.
    void ClearAllBoosts();
    /// Lets go of the boosts that ran out before every hangar's time away began.
    void ForgetEndedBefore(Engine::DateTime moment);

private:
    Engine::Routine MultiplierUpdater();
    void ClearEndedBoosts();
    void UpdateActiveBoosts();
    float MultiplierOf(std::string_view boostId) const;

    Activations& activations;
    Activations& endedActivations;
    std::vector<IncomeBoostDuration> globalBoosts;
    /// False during a video, so that the space dog's boost is still there to be given that time back.
    bool canRemoveBoosts = true;
    UniqueCoroutine timerRoutine;
};

/// "2x", "2.5x".
std::string MultiplierText(float multiplier);
