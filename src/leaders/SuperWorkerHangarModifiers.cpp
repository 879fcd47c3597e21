/*
 * Translates the passive abilities of a leader's balance into hangar factors and announces the
 * result once, after the whole list is done. Built from a leader, it repeats this at each upgrade;
 * built from a balance, it does so once.
 */
#include "leaders/SuperWorkerHangarModifiers.h"

#include "engine/core/Log.h"
#include "gamedata/leaders/SuperWorkerBalance.h"
#include "leaders/SuperWorker.h"

SuperWorkerHangarModifiers::SuperWorkerHangarModifiers(SuperWorker& superWorker) {
    // The leader raises OnUpgrade after saving its new level, so Balance() already gives the new
    // values here.
    superWorker.OnUpgrade.Add(this, [this, &superWorker] { EvaluateModifiers(superWorker.Balance()); });
    EvaluateModifiers(superWorker.Balance());
}

SuperWorkerHangarModifiers::SuperWorkerHangarModifiers(const SuperWorkerBalance* balance) {
    if (balance) {
        EvaluateModifiers(*balance);
    }
}

void SuperWorkerHangarModifiers::EvaluateModifiers(const SuperWorkerBalance& balance) {
    for (const PassiveAbilityInfo& passive : balance.Passives()) {
        const float bonus = passive.CurrentBonus();
        switch (passive.Id()) {
        // Factors are computed from the balance and not from their former values, so bonuses do
        // not pile up over levels. A bonus of 0.25 gives a production factor of 1.25 and an
        // upgrade cost factor of 0.75.
        case PassiveAbilityId::Production: SetModifier(HangarModifier::OverallProduction, 1 + bonus); break;
        case PassiveAbilityId::UpgradeCost: SetModifier(HangarModifier::OverallUpgradeCost, 1 - bonus); break;
        case PassiveAbilityId::WorkCycle:
            SetModifier(HangarModifier::OverallMoveSpeed, 1 - bonus);
            SetModifier(HangarModifier::OverallWorkSpeed, 1 - bonus);
            break;
        default: Engine::Log::Error("Unhandled passive ability");
        }
    }
    OnChange.Raise();
}
