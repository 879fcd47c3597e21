/*
 * Creates the object that carries one skill on one worker, with the effect and the workstation
 * deciding its kind. Coin generation runs as a routine on the worker, super drops replace the
 * settings of the worker's item creator, and the remaining cases only record their values.
 * Destroying the object ends the effect: the routine is stopped, or the drop settings are reset.
 */
#include "production/boosts/WorkerBoost.h"

#include "app/GameSession.h"
#include "inventory/drops/DropItemCreator.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/HangarModifiersManager.h"
#include "production/workers/FloatingProductionText.h"
#include "production/workers/Worker.h"

namespace {

constexpr std::string_view BOOST_TEXT_NAME = "CoinGenerationBoostText";

/// The text stays with the worker after the boost, for the next one.
Engine::Ref<FloatingProductionText> BoostTextOf(Worker& worker) {
    if (const auto existing = worker.Object().Find(BOOST_TEXT_NAME)) {
        return existing->Get<FloatingProductionText>();
    }
    const auto text = Engine::Instantiate<FloatingProductionText>("Prefabs/ProductionFloatingText", &worker.Object());
    // Find above goes by this name; without it the next boost would miss the text and create a
    // second one.
    text->Object().SetName(std::string(BOOST_TEXT_NAME));
    return text;
}

Engine::Routine GenerateCoins(Engine::Ref<Worker> worker, float share) {
    const auto text = BoostTextOf(*worker);
    // The loop has no exit of its own and runs until the boost's destructor stops the routine.
    // Area, balance and research are read again in each round, so an upgrade made during the boost
    // counts from the next payment.
    while (true) {
        const BaseWorkArea& area = worker->WorkArea();
        // The rate is asked for one worker, whatever the size of the crew: at 200 a second and a
        // share of 0.25, each round pays 50.
        const Number amount =
            area.WorkAreaBalance().GetTechPerSecond(1, area.HangarResearchInfo(), area.GlobalResearchInfo()) * share;
        GameSession::Current()->Player().SoftCurrencyWallet().EarnSilent(amount,
                                                                         CurrencyEarnSource::CoinGenerationBoost);
        text->SetText(amount, ActiveHangar::IncomeMultiplier());
        text->MoveText(worker->Object().Position());
        worker->OnPassiveMoneyGenerated();
        co_await Engine::Seconds(Settings::WorkerBoostSettings::COIN_GENERATION_INTERVAL);
    }
}

} // namespace

std::unique_ptr<IWorkerBoost> IWorkerBoost::ApplyBoost(WorkerBoostEffect effect, Worker& worker, float boostValue) {
    // Workers at other stations get a plain WorkerBoostInfo even for these two effects, so the
    // caller receives an object in every case.
    const bool isEngineer = worker.WorkArea().Workstation() == Workstation::Platform;
    if (isEngineer && effect == WorkerBoostEffect::SoftCurrencyGeneration) {
        return std::make_unique<SoftCurrencyGenerationBoost>(worker, boostValue);
    }
    if (isEngineer && effect == WorkerBoostEffect::SuperDrops) {
        return std::make_unique<SuperDropsBoost>(worker, boostValue);
    }
    return std::make_unique<WorkerBoostInfo>(effect, worker, boostValue);
}

WorkerBoostInfo::WorkerBoostInfo(WorkerBoostEffect skill, Worker& worker, float value)
    : effect(skill), activeWorker(worker), activeBoostValue(value) {}

// The worker runs the routine and the boost keeps only its handle, which the destructor needs to
// stop the payments.
SoftCurrencyGenerationBoost::SoftCurrencyGenerationBoost(Worker& worker, float share)
    : boostRoutine(worker.StartRoutine(GenerateCoins(worker, share))) {}

SuperDropsBoost::SuperDropsBoost(Worker& worker, float prizeFactor) : activeWorker(worker) {
    if (const auto drops = worker.Get<DropItemCreator>()) {
        // Only the prize depends on the skill: a factor of 2 doubles the standard multiplier,
        // while probability and scale are fixed settings. A worker without a DropItemCreator is
        // left as it is.
        drops->SetDropItemConfiguration({.prizeMultiplier = Settings::DropItemSettings::PRIZE_MULTIPLIER * prizeFactor,
                                         .probability = Settings::WorkerBoostSettings::SUPER_DROP_PROBABILITY,
                                         .itemScale = Settings::WorkerBoostSettings::SUPER_DROP_SCALE});
    }
}

SuperDropsBoost::~SuperDropsBoost() {
    // The reference is tested first, because the boost may outlive its worker; there is then
    // nothing to reset.
    if (const auto drops = activeWorker ? activeWorker->Get<DropItemCreator>() : nullptr) {
        drops->ResetDropItemConfiguration();
    }
}
