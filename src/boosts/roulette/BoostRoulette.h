#pragma once

#include "boosts/roulette/BoostRouletteSettings.h"
#include "boosts/roulette/RoulettePrizeInstance.h"
#include "foundation/routines/UniqueCoroutine.h"

#include <span>

struct IncomeBoostRouletteModel;

/// What the HUD's badge needs of a roulette.
class BaseRoulette : public Engine::Tracked {
public:
    /// A new series of spins is ready.
    Engine::Event<> OnCooldownEnd;

    virtual bool OnCooldown() const = 0;
};

/// The rules of the prize wheel. A series has a few spins, each paid with a video. A spin picks a slice by weight; that
/// position leaves the wheel, and the others get the next preset's prizes. Leaving with prizes, or using the last spin,
/// starts a cooldown. Only the cooldown is saved.
///
/// The screen calls Spin(), animates what OnSpin carries and calls HandleSpinEnd(). It keeps the prizes until
/// OnLeaveRoulette().
class BoostRoulette final : public BaseRoulette {
public:
    static constexpr std::string_view DATABASE_NAME = "BoostRouletteSettings";

    Engine::Event<const RouletteSlice&> OnSpin;

    /// That of the running session.
    static BoostRoulette& Current();

    explicit BoostRoulette(IncomeBoostRouletteModel& savedModel);
    /// Loads the settings. There are no spins and no slices before it.
    void Initialize();

    void Spin();
    void HandleSpinEnd();
    /// Without prizes, the series goes on.
    void OnLeaveRoulette(std::span<const std::shared_ptr<IRoulettePrizeInstance>> prizes);
    void ResetCooldown();

    int AvailableSpins() const { return availableSpins; }
    int MaxSpins() const;
    bool FreeSpinAvailable() const;
    /// The slices on the wheel now.
    const std::vector<RouletteSlice>& ActiveBalance() const { return activeBalance; }
    /// The slice that the last spin picked.
    const RouletteSlice& RaffledEntry() const { return raffledEntry; }

    /// In seconds.
    float Cooldown() const;
    bool OnCooldown() const override { return RemainingCooldown() > Engine::TimeSpan{}; }
    /// No more than one cooldown ahead (see GameClock::Hold).
    Engine::DateTime CooldownEndTime() const;
    /// Negative after its end.
    Engine::TimeSpan RemainingCooldown() const { return CooldownEndTime() - Engine::DateTime::UtcNow(); }

private:
    void OnAdResult();
    void GenerateNewRoulette();
    void StartCooldown(float seconds);
    Engine::Routine CooldownRoutine();

    IncomeBoostRouletteModel& model;
    std::shared_ptr<const BoostRouletteSettingsVariant> settings;
    std::vector<RouletteSlice> activeBalance;
    /// For each spin of the series, where its slice was on the wheel of that moment.
    std::vector<std::ptrdiff_t> removedIndexes;
    RouletteSlice raffledEntry;
    int availableSpins = 0;
    bool isSpinning = false;
    UniqueCoroutine timerRoutine;
};
