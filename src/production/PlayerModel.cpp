/*
 * Lists the player's saved fields under fixed keys and writes the record as JSON text.
 */
#include "production/PlayerModel.h"

// The keys are independent of the member names; a new member needs its own line here to be listed.
void PlayerModel::Describe(Engine::Fields& fields) {
    fields("HardCurrency", hardCurrency);
    fields("SoftCurrency", softCurrency);
    fields("AdCurrency", adCurrency);
    fields("SkillCurrency", skillCurrency);
    fields("ArtifactResources", artifactResources);
    fields("IAPModel", iapModel);
    fields("Inventory", inventory);
    fields("Rewards", rewards);
    fields("PiggyBank", piggyBank);
    fields("Missions", missions);
    fields("Bundles", bundles);
    fields("CurrentAdCurrency", currentAdCurrency);
    fields("CurrentHardCurrency", currentHardCurrency);
}

std::string PlayerModel::ToString() const {
    return Engine::ToJson(*this, false);
}
