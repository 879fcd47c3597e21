/*
 * Shows one of three looks under the wheel: the prizes won so far, an offer of a new series, or a
 * countdown. EvaluateState picks the look from the spin, the summary and the spins left. The
 * collecting state is more than a look: it owns the prizes in their groups until the screen
 * retrieves and clears them, and so it is reached through Summary() whichever look is on show.
 */
#include "boosts/roulette/screens/BoostRouletteUIInfoBox.h"

#include "boosts/roulette/BoostRoulette.h"
#include "engine/text/Label.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/TimeFormatter.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"

ENGINE_REGISTER(RoulettePrizeSummaryEntryUI);
ENGINE_REGISTER(BoostRouletteUIPrizeSummaryCollectingState);
ENGINE_REGISTER(BoostRouletteUIPrizeSummaryReadyState);
ENGINE_REGISTER(BoostRouletteUIPrizeSummaryCooldownState);
ENGINE_REGISTER(BoostRouletteUIInfoBox);

void RoulettePrizeSummaryEntryUI::Describe(Engine::Fields& fields) {
    fields("iconContainer", iconContainer);
    fields("multiplierText", multiplierText);
    fields("prizeDescription", prizeDescription);
}

void RoulettePrizeSummaryEntryUI::Setup(std::shared_ptr<IRoulettePrizeInstance> instance) {
    prizeInstance = std::move(instance);
    const IRoulettePrize& prize = prizeInstance->Prize();
    // A multiplier is shown by its text, other prizes by an icon. The texts stay unfilled until
    // Add is called.
    const bool isMultiplier = dynamic_cast<const RouletteMultiplier*>(&prize) != nullptr;
    multiplierText->SetActive(isMultiplier);
    iconContainer->SetActive(!isMultiplier);
    if (!isMultiplier) {
        ItemSpriteContainerManager::Current().SetContainerSprite(prize.GetSpriteContainer(), *iconContainer);
    }
}

void RoulettePrizeSummaryEntryUI::Add(const IRoulettePrize& prize) {
    // The prize is merged into the group first, and both texts are then read from the group, so
    // they show its total and not the single prize.
    prizeInstance->Add(prize);
    multiplierText->SetText(prizeInstance->Value());
    prizeDescription->SetText(prizeInstance->Description());
}

void BoostRouletteUIInfoBoxState::Describe(Engine::Fields& fields) {
    fields("text", text);
}

void BoostRouletteUIPrizeSummaryCollectingState::Describe(Engine::Fields& fields) {
    BoostRouletteUIInfoBoxState::Describe(fields);
    fields("entryTemplate", entryTemplate);
    fields("entryContainer", entryContainer);
}

void BoostRouletteUIPrizeSummaryCollectingState::OnCreate() {
    BoostRoulette::Current().OnSpin.Add(this, &BoostRouletteUIPrizeSummaryCollectingState::UpdateText);
    BoostRoulette::Current().OnCooldownEnd.Add(this, &BoostRouletteUIPrizeSummaryCollectingState::UpdateText);
    // The events tell of later changes only, so the first text is set here.
    UpdateText();
}

void BoostRouletteUIPrizeSummaryCollectingState::UpdateText() {
    text->SetText(spinsRemaining.Format(BoostRoulette::Current().AvailableSpins()));
}

void BoostRouletteUIPrizeSummaryCollectingState::Add(const std::shared_ptr<const IRoulettePrize>& prize) {
    // Entries are compared by the group of their prize. Two prizes of one group share an entry,
    // and a third from another group opens a second one.
    const auto groupOf = [](const auto& entry) { return entry->PrizeInstance()->Prize().GroupingId(); };
    auto entry = std::ranges::find(activeEntries, prize->GroupingId(), groupOf);
    if (entry == activeEntries.end()) {
        // Made before the entry, so that a failure here leaves neither an empty entry on the panel
        // nor one in the list.
        auto instance = RoulettePrizeInstanceFactory::CreateInstance(prize);
        // Inserting can move the list's storage, so the iterator is taken anew from the result.
        entry = activeEntries.insert(entry, entryTemplate.Instantiate(entryContainer));
        (*entry)->Setup(std::move(instance));
    }
    (*entry)->Add(*prize);
}

std::vector<std::shared_ptr<IRoulettePrizeInstance>>
BoostRouletteUIPrizeSummaryCollectingState::RetrieveCollectedRewards() const {
    // The instances are shared, not copied, so they outlive the entries that Clear destroys.
    const auto instances = activeEntries | std::views::transform(&RoulettePrizeSummaryEntryUI::PrizeInstance);
    return {instances.begin(), instances.end()};
}

void BoostRouletteUIPrizeSummaryCollectingState::Clear() {
    // The list is emptied before the objects go, so HasAnyPrize() is already false while they are
    // destroyed.
    for (const auto& entry : std::exchange(activeEntries, {})) {
        entry->Object().Destroy();
    }
}

void BoostRouletteUIPrizeSummaryReadyState::OnActivate() {
    const BoostRoulette& roulette = BoostRoulette::Current();
    text->SetText(availableText.Format(TimeFormatter::FormatSingleUnit(roulette.Cooldown()), roulette.MaxSpins()));
}

Engine::Routine BoostRouletteUIPrizeSummaryCooldownState::TimerRoutine() {
    while (true) {
        // The countdown stays at zero if the cooldown runs out before the box changes its look.
        const Engine::TimeSpan left = std::max(BoostRoulette::Current().RemainingCooldown(), Engine::TimeSpan{});
        text->SetText(cooldownText.Format(TimeFormatter::Format(left)));
        co_await Yielder::WaitOneSecond;
    }
}

void BoostRouletteUIInfoBox::EvaluateState(bool isSpinning) {
    // Prizes come before the spin count: after the last spin there are 0 spins left, yet the
    // summary stays up until it is cleared, and only then does the countdown show.
    if (isSpinning || Summary().HasAnyPrize()) {
        States().ChangeState<BoostRouletteUIPrizeSummaryCollectingState>();
    } else if (BoostRoulette::Current().AvailableSpins() > 0) {
        States().ChangeState<BoostRouletteUIPrizeSummaryReadyState>();
    } else {
        States().ChangeState<BoostRouletteUIPrizeSummaryCooldownState>();
    }
}

BoostRouletteUIPrizeSummaryCollectingState& BoostRouletteUIInfoBox::Summary() {
    return *States().GetState<BoostRouletteUIPrizeSummaryCollectingState>();
}

ManualStateMachine<BoostRouletteUIInfoBoxState>& BoostRouletteUIInfoBox::States() {
    // Set up on first use, because Summary() may be asked for before EvaluateState has ever run.
    if (!stateMachine.Initialized()) {
        stateMachine.Setup(Object());
    }
    return stateMachine;
}
