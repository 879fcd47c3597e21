/*
 * Keeps two lists that live in the session model, running and ended boosts, and a derived copy,
 * globalBoosts, from which the total multiplier is read. Whatever changes the running list must
 * call UpdateActiveBoosts before it raises an event. A routine on the session's runner looks for
 * ended boosts every second and moves them to the ended list, except while an ad plays.
 */
#include "boosts/IncomeBoostManager.h"

#include "app/GameSession.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/core/Format.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/Yielder.h"
#include "persistence/GameSessionModel.h"
#include "services/remote/RemoteSettings.h"
#include "store/ads/AdManager.h"

IncomeBoostManager& IncomeBoostManager::Current() {
    return GameSession::Current()->IncomeBoostManager();
}

IncomeBoostManager::IncomeBoostManager(GameSessionModel& applicationModel)
    : activations(applicationModel.activeIncomeBoosts), endedActivations(applicationModel.endedIncomeBoosts),
      timerRoutine(*GameSession::Current()->CoroutineRunner()) {
    // Empty entries from the save go first, because the loops below dereference each pointer
    // unchecked.
    std::erase(activations, nullptr);
    std::erase(endedActivations, nullptr);
    UpdateActiveBoosts();
    timerRoutine.Start(MultiplierUpdater());
    AdManager::OnAdStart.Add(this, [this] { canRemoveBoosts = false; });
    AdManager::OnAdFinish.Add(this, [this] { canRemoveBoosts = true; });
}

// The ad events are static and their handlers capture this object, so they must be removed before
// it goes.
void IncomeBoostManager::Dispose() {
    AdManager::OnAdStart.RemoveAll(this);
    AdManager::OnAdFinish.RemoveAll(this);
}

float IncomeBoostManager::LaikaMultiplier() const {
    return MultiplierOf(IncomeBoostCatalog::LaikaBoost);
}

float IncomeBoostManager::RouletteMultiplier() const {
    return MultiplierOf(IncomeBoostCatalog::RouletteBoost);
}

// A plain sum without the base: two roulette boosts of 2 and 3 give 5.
float IncomeBoostManager::MultiplierOf(std::string_view boostId) const {
    float total = 0;
    for (const auto& boost : activations) {
        if (boost->id == boostId) {
            total += boost->multiplier;
        }
    }
    return total;
}

Engine::TimeSpan IncomeBoostManager::GetMinimumDurationLeft() const {
    // From the saved records, which read their starts anew as the clock moves.
    if (activations.empty()) {
        return {};
    }
    // The minimum of an empty range is undefined, hence the return above. With 40 seconds and -1
    // second left, the result is -1 second.
    return std::ranges::min(activations | std::views::transform(&IncomeBoostActivation::TimeLeft));
}

void IncomeBoostManager::ActivateGlobalBoost(const IncomeBoostItem& incomeBoost) {
    const IncomeBoostModel& data = incomeBoost.Data();
    const std::string id = data.ReferenceItemId();
    activations.push_back(std::make_shared<IncomeBoostActivation>(
        HangarId::Invalid, data.type, Engine::DateTime::UtcNow(), data.multiplier, data.duration, id));
    UpdateActiveBoosts();
    OnSpecificBoostActivated.Raise(id);
    OnBoostActivated.Raise();
}

// Wraps the values in a temporary item, so that such a boost takes the same path and raises the
// same events as a battery.
void IncomeBoostManager::ActivateGlobalBoost(std::string_view boostId, float multiplier, float seconds) {
    IncomeBoostModel data(boostId);
    data.type = IncomeBoostType::Global;
    data.multiplier = multiplier;
    data.duration = seconds;
    ActivateGlobalBoost(IncomeBoostItem(std::move(data)));
}

void IncomeBoostManager::IncreaseBoostDuration(IncomeBoostActivation& boost, double increaseSeconds) {
    boost.IncreaseDuration(increaseSeconds);
    UpdateActiveBoosts();
}

// Taken by value, because the caller may pass an entry of the list itself, and the id is still
// needed after the erase.
void IncomeBoostManager::ClearBoost(IncomeBoostActivation boost) {
    const auto found = std::ranges::find_if(activations, [&](const auto& listed) { return *listed == boost; });
    if (found != activations.end()) {
        activations.erase(found);
    }
    UpdateActiveBoosts();
    OnBoostExpired.Raise();
    OnSpecificBoostExpired.Raise(boost.id);
}

void IncomeBoostManager::ClearAllBoosts() {
    activations.clear();
    UpdateActiveBoosts();
    OnBoostExpired.Raise();
}

Engine::Routine IncomeBoostManager::MultiplierUpdater() {
    while (true) {
        // While this is false, a boost that has run out stays listed and still counts in
        // TotalMultiplier.
        if (canRemoveBoosts) {
            ClearEndedBoosts();
        }
        co_await Yielder::WaitOneSecond;
    }
}

void IncomeBoostManager::ClearEndedBoosts() {
    for (const auto& boost : activations) {
        // The starts are dealt with first, since the test for an ended boost is measured from
        // them.
        Engine::GameClock::Hold(boost->startDate, {});
    }
    // Collected separately, because ClearBoost erases from activations and would invalidate the
    // iterators of a loop over it.
    Activations ended;
    std::ranges::copy_if(activations, std::back_inserter(ended),
                         [](const auto& boost) { return boost->TimeLeft() <= Engine::TimeSpan{}; });
    for (const auto& boost : ended) {
        ClearBoost(*boost);
        endedActivations.push_back(boost);
    }
    // With a cap of 7200 seconds, for example, a boost that ended over two hours ago is dropped;
    // one that ended exactly then stays.
    ForgetEndedBefore(Engine::DateTime::UtcNow().AddSeconds(-RemoteSettings::IdleReward::IdleRewardCap.Value()));
}

void IncomeBoostManager::ForgetEndedBefore(Engine::DateTime moment) {
    std::erase_if(endedActivations, [moment](const auto& boost) { return boost->EndDate() < moment; });
}

void IncomeBoostManager::UpdateActiveBoosts() {
    globalBoosts = IncomeBoostCalculator::CalculateAllBoosts(activations);
}

std::string MultiplierText(float multiplier) {
    return Engine::Format("{0}x", multiplier);
}
