/*
 * Takes a series of spins from draw to cooldown. Spin reaches OnAdResult directly or through a
 * video; that draws a slice and raises OnSpin, and HandleSpinEnd then rebuilds the wheel or starts
 * the cooldown. CooldownRoutine is where the spins are refilled, and it does so only once
 * Initialize has loaded the settings. availableSpins, isSpinning and removedIndexes describe the
 * current series and are reset together there.
 */
#include "boosts/roulette/BoostRoulette.h"

#include "app/GameSession.h"
#include "boosts/roulette/IncomeBoostRouletteModel.h"
#include "engine/core/GameClock.h"
#include "foundation/Collections.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/Yielder.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"
#include "store/ads/AdManager.h"

namespace Remote = RemoteSettings::BoostRoulette;

BoostRoulette& BoostRoulette::Current() {
    return GameSession::Current()->BoostRoulette();
}

BoostRoulette::BoostRoulette(IncomeBoostRouletteModel& savedModel)
    : model(savedModel), timerRoutine(*GameSession::Current()->CoroutineRunner()) {
    // The badge waits for the end of a saved cooldown, long before any screen calls Initialize().
    timerRoutine.Start(CooldownRoutine());
}

void BoostRoulette::Initialize() {
    settings = Remote::RouletteSettings.Value();
    // Without remote settings, the ones in the game's own database are used.
    if (!settings) {
        settings = std::make_shared<BoostRouletteSettingsVariant>(
            DatabaseAssetCollection::FromJson<BoostRouletteSettingsVariant>(DATABASE_NAME));
    }
    // The constructor's routine may have finished before there were settings, and so without a
    // refill. It is run again now that they exist.
    timerRoutine.Start(CooldownRoutine());
    // During a cooldown the routine hasn't reached its refill yet, so the wheel gets its slices
    // here.
    GenerateNewRoulette();
    // MaxSpins() - availableSpins counts the spins used, and a new maximum in mid-series would
    // upset that.
    Remote::MaxSpins.SetAutoRefresh(false);
}

int BoostRoulette::MaxSpins() const {
    return Remote::MaxSpins.Value();
}

bool BoostRoulette::FreeSpinAvailable() const {
    // True only before the first spin of a series, as each spin lowers availableSpins.
    return Remote::HasFreeSpin.Value() && availableSpins == MaxSpins();
}

float BoostRoulette::Cooldown() const {
    return Remote::Cooldown.Value();
}

Engine::DateTime BoostRoulette::CooldownEndTime() const {
    Engine::DateTime end = model.cooldownEndTime.Value();
    // Stores a value although the method is const, because model is a reference. OnCooldown and
    // RemainingCooldown therefore write to the model too.
    model.cooldownEndTime.SetValue(Engine::GameClock::Hold(end, Engine::TimeSpan::FromSeconds(Cooldown())));
    return end;
}

void BoostRoulette::Spin() {
    if (FreeSpinAvailable()) {
        OnAdResult();
    } else {
        AdManager::DisplayAd(AdSource::IncomeBoost, Engine::WhileAlive(this, [this] { OnAdResult(); }));
    }
}

void BoostRoulette::OnAdResult() {
    // A video's reward can arrive late: after the player has left the series, or while the wheel turns for another.
    if (availableSpins <= 0 || isSpinning) {
        return;
    }
    raffledEntry = RandomUtils::WeightedRandom(activeBalance, &BoostRouletteBalance::baseSpinChance);
    // The flag and the count change before the event, so a listener sees the spin as already
    // taken.
    isSpinning = true;
    --availableSpins;
    OnSpin.Raise(raffledEntry);
}

void BoostRoulette::HandleSpinEnd() {
    isSpinning = false;
    ++model.totalSpins;
    // The count was lowered when the spin began, so with 3 spins at most and 2 left this reports
    // spin 1.
    AnalyticsManager::IncomeAdBoostVariant(raffledEntry->sliceId, raffledEntry->Prize()->AnalyticsId(),
                                           MaxSpins() - availableSpins, MaxSpins());
    if (availableSpins <= 0) {
        StartCooldown(Cooldown());
        return;
    }
    // The position must be found before GenerateNewRoulette replaces the slices it refers to.
    removedIndexes.push_back(std::ranges::find(activeBalance, raffledEntry) - activeBalance.begin());
    GenerateNewRoulette();
}

void BoostRoulette::OnLeaveRoulette(std::span<const std::shared_ptr<IRoulettePrizeInstance>> prizes) {
    if (prizes.empty()) {
        return;
    }
    for (const auto& prize : prizes) {
        prize->ApplyRewards();
    }
    // Spins that are left over are given up.
    availableSpins = 0;
    StartCooldown(Cooldown());
}

void BoostRoulette::ResetCooldown() {
    // An end time of now has passed by the time the routine checks it, so the refill follows
    // without a wait.
    StartCooldown(0);
}

void BoostRoulette::GenerateNewRoulette() {
    const auto spinsUsed = static_cast<std::size_t>(MaxSpins() - availableSpins);
    // The number of spins used picks the preset. With 3 presets, the first spin takes preset 0 and
    // the second preset 1; a count of 3 is out of range and falls back to 0.
    const BoostRouletteSettings& preset = settings->presets.at(spinsUsed < settings->presets.size() ? spinsUsed : 0);
    activeBalance.assign(preset.rewards.begin(), preset.rewards.end());
    // Each index refers to a wheel that had already lost the earlier ones, so they are replayed in
    // order. With slices A to E and indexes 1 and 1, B goes first and then C, which leaves A, D
    // and E.
    for (const std::ptrdiff_t index : removedIndexes) {
        if (index < std::ssize(activeBalance)) {
            activeBalance.erase(activeBalance.begin() + index);
        }
    }
}

void BoostRoulette::StartCooldown(float seconds) {
    // The end time is stored first, because the routine tests it.
    model.cooldownEndTime.SetValue(Engine::DateTime::UtcNow().AddSeconds(seconds));
    timerRoutine.Start(CooldownRoutine());
}

Engine::Routine BoostRoulette::CooldownRoutine() {
    // Polled, because game time stands still in the background and the cooldown does not.
    while (OnCooldown()) {
        co_await Yielder::WaitOneSecond;
    }
    // Before Initialize only the event is raised, which is all the badge needs.
    if (settings) {
        availableSpins = MaxSpins();
        isSpinning = false;
        removedIndexes.clear();
        GenerateNewRoulette();
    }
    OnCooldownEnd.Raise();
}
