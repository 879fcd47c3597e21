/*
 * Fills the hub's upper panel from the boost manager's list. Setup picks the state for an empty or
 * a filled list, hands it the list, and then writes the title. The filled state gives each boost a
 * card, and the card shares the activation and counts it down by itself, so the panel needs
 * another Setup only when the list changes.
 */
#include "boosts/batteries/screens/IncomeBoostUIActiveBoosts.h"

#include "boosts/icons/IncomeBoostElementUI.h"
#include "engine/text/Label.h"
#include "foundation/StableSort.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/TimeFormatter.h"
#include "ui/layout/RowList.h"

ENGINE_REGISTER(ActiveBoostUI);
ENGINE_REGISTER(IncomeBoostUIActiveBoostStateNoBoost);
ENGINE_REGISTER(IncomeBoostUIActiveBoostStateBoost);
ENGINE_REGISTER(IncomeBoostUIActiveBoosts);

void ActiveBoostUI::Describe(Engine::Fields& fields) {
    fields("boostElementUI", boostElementUI);
    fields("boostDuration", boostDuration);
}

void ActiveBoostUI::Setup(std::shared_ptr<IncomeBoostActivation> activeBoost) {
    boost = std::move(activeBoost);
    boostElementUI->Setup(boost->id);
    // A card that is not active only stores its boost here, and OnActivate starts the countdown
    // later.
    if (IsActiveAndEnabled()) {
        boostTimerRoutine.Start(TimerRoutine());
    }
}

void ActiveBoostUI::OnActivate() {
    // A card can be activated before Setup has given it a boost, and TimerRoutine reads the boost
    // without a check.
    if (boost) {
        boostTimerRoutine.Start(TimerRoutine());
    }
}

Engine::Routine ActiveBoostUI::TimerRoutine() {
    while (true) {
        boostDuration->SetText(TimeFormatter::Format(boost->TimeLeft()));
        co_await Yielder::WaitOneSecond;
    }
}

void IncomeBoostUIActiveBoostStateBoost::Describe(Engine::Fields& fields) {
    fields("boostTemplate", boostTemplate);
    fields("boostContainer", boostContainer);
}

void IncomeBoostUIActiveBoostStateBoost::Setup(const IncomeBoostManager::Activations& activeBoosts) {
    IncomeBoostManager::Activations sorted = activeBoosts;
    // The whole length counts, not the time left: a ten-minute boost with nine minutes to go comes
    // before an hour's boost with two.
    StableSort(sorted, &IncomeBoostActivation::duration);
    ShowRows(activeBoostsUI, boostTemplate, *boostContainer, sorted,
             [](ActiveBoostUI& row, const auto& boost) { row.Setup(boost); });
}

void IncomeBoostUIActiveBoosts::Describe(Engine::Fields& fields) {
    fields("activeBoostsMultiplier", activeBoostsMultiplier);
}

void IncomeBoostUIActiveBoosts::Setup() {
    // Setup runs again on every refill, but the states are prepared only the first time.
    if (!states.Initialized()) {
        states.Setup(Object());
    }
    const IncomeBoostManager& boosts = IncomeBoostManager::Current();
    if (boosts.ActiveIncomeBoosts().empty()) {
        states.ChangeState<IncomeBoostUIActiveBoostStateNoBoost>();
    } else {
        states.ChangeState<IncomeBoostUIActiveBoostStateBoost>();
    }
    states.ActiveState()->Setup(boosts.ActiveIncomeBoosts());

    const float total = boosts.TotalMultiplier();
    // The title follows the total and not the list, so a total no higher than the base gives the
    // inactive title even while a boost is listed.
    activeBoostsMultiplier->SetText(total > IncomeBoostManager::BaseMultiplier ? activeBoostsString.Format(total)
                                                                               : noActiveBoostsString.Value());
}
