/*
 * Supplies what sets the engineer and the deliverer apart from the shared cycle in Worker: which
 * hangar modifier applies to each and, for the engineer, the income and the floating number when
 * he puts his load down.
 */
#include "production/workers/FloorWorkers.h"

#include "foundation/Mathp.h"
#include "production/areas/WorkBench.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/IHangarModifiers.h"
#include "production/workers/FloatingProductionText.h"

ENGINE_REGISTER(EngineerWorker);
ENGINE_REGISTER(DelivererWorker);

void EngineerWorker::OnCreate() {
    // The number rises where it was earned, so it must not walk away with the engineer.
    floatingText = GetInChildren<FloatingProductionText>(Engine::Search::IncludeInactive);
    floatingText->Object().SetParent(Object().Parent());
}

void EngineerWorker::OnRemove() {
    Worker::OnRemove();
    // It is no longer a child of the engineer, so it has to be destroyed on its own.
    if (floatingText) {
        floatingText->Object().Destroy();
    }
}

float EngineerWorker::SpecificProductionModifier(const IHangarModifiers& hangar) const {
    return hangar.PlatformProductionModifier();
}

void EngineerWorker::OnSinkWork(WorkBench& bench) {
    const float incomeBoost = ActiveHangar::IncomeMultiplier();
    const Number produced =
        std::exchange(currentLoad, Number::Zero) * Mathp::SumMultipliers(TotalProductionMultiplier(), incomeBoost);
    // The text is set before MoveText, which needs the new amount and multiplier to join it with a
    // number already rising.
    floatingText->SetText(produced, Mathp::SumMultipliers(BoostProductionMultiplier(), incomeBoost));
    floatingText->MoveText(Object().Position());
    bench.IncrementLoad(produced);
}

float DelivererWorker::SpecificProductionModifier(const IHangarModifiers& hangar) const {
    return hangar.DelivererProductionModifier();
}
