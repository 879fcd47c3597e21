#pragma once

#include "boosts/roulette/RoulettePrizeInstance.h"
#include "engine/scene/Template.h"
#include "foundation/states/ManualStateMachine.h"
#include "ui/localization/LocalizedText.h"

namespace Engine {
class Label;
}

/// One group of like prizes in the summary.
class RoulettePrizeSummaryEntryUI final : public Engine::Component {
public:
    void Setup(std::shared_ptr<IRoulettePrizeInstance> instance);
    void Add(const IRoulettePrize& prize);
    const std::shared_ptr<IRoulettePrizeInstance>& PrizeInstance() const { return prizeInstance; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> iconContainer;
    Engine::Ref<Engine::Label> multiplierText;
    Engine::Ref<Engine::Label> prizeDescription;
    std::shared_ptr<IRoulettePrizeInstance> prizeInstance;
};

/// One look of the info box.
class BoostRouletteUIInfoBoxState : public Engine::Component {
protected:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> text;
};

/// Holds and shows the prizes that have been won so far, and says how many spins are left.
class BoostRouletteUIPrizeSummaryCollectingState final : public BoostRouletteUIInfoBoxState {
public:
    void Add(const std::shared_ptr<const IRoulettePrize>& prize);
    bool HasAnyPrize() const { return !activeEntries.empty(); }
    std::vector<std::shared_ptr<IRoulettePrizeInstance>> RetrieveCollectedRewards() const;
    void Clear();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void UpdateText();

    Engine::Prototype<RoulettePrizeSummaryEntryUI> entryTemplate;
    Engine::Ref<Engine::SceneObject> entryContainer;
    LocalizedText spinsRemaining{"Main/gear_spins_remaining"};
    std::vector<Engine::Ref<RoulettePrizeSummaryEntryUI>> activeEntries;
};

/// Says how many spins a series has, and how often one comes.
class BoostRouletteUIPrizeSummaryReadyState final : public BoostRouletteUIInfoBoxState {
private:
    void OnActivate() override;

    LocalizedText availableText{"Main/gear_description_state2"};
};

/// Counts down to the next series.
class BoostRouletteUIPrizeSummaryCooldownState final : public BoostRouletteUIInfoBoxState {
private:
    void OnActivate() override { StartRoutine(TimerRoutine()); }

    Engine::Routine TimerRoutine();

    LocalizedText cooldownText{"Main/gear_description_state1"};
};

/// The panel under the wheel. Its summary is also where won prizes wait until the player leaves.
class BoostRouletteUIInfoBox final : public Engine::Component {
public:
    void EvaluateState(bool isSpinning);
    BoostRouletteUIPrizeSummaryCollectingState& Summary();

private:
    ManualStateMachine<BoostRouletteUIInfoBoxState>& States();

    ManualStateMachine<BoostRouletteUIInfoBoxState> stateMachine;
};
