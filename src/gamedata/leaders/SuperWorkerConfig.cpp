/*
 * Names the fields that make up a leader's configuration, with its skills nested inside it.
 */
#include "gamedata/leaders/SuperWorkerConfig.h"

#include "engine/core/Fields.h"

void AbilityInfoConfig::Describe(Engine::Fields& fields) {
    // Passive and active skills share this field but read it as different enums: 1 is UpgradeCost
    // for a passive and TripTime for an active.
    fields("id", id);
    fields("upgradeBonuses", upgradeBonuses);
    fields("upgradeCosts", upgradeCosts);
}

void SuperWorkerConfig::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("teamId", teamId);
    fields("region", region);
    fields("currencyUpgradeCosts", currencyUpgradeCosts);
    fields("mainActiveSkill", mainActiveSkill);
    fields("passives", passives);
    fields("actives", actives);
    fields("cardUpgradeCosts", cardUpgradeCosts);
    fields("cooldowns", cooldowns);
    fields("durations", durations);
}

void SuperWorkerConfigWrapper::Describe(Engine::Fields& fields) {
    fields("collection", collection);
}
