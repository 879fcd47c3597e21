#pragma once

#include "challenges/artifacts/ArtifactModels.h"
#include "challenges/missions/PlayerMissionsModel.h"
#include "inventory/InventoryModel.h"
#include "production/wallets/CurrencyModels.h"
#include "rewards/RewardsModel.h"
#include "store/bundles/PlayerBundleModel.h"
#include "store/piggybank/PiggyBankModel.h"
#include "store/purchases/IAPModel.h"

/// The saved record of all that the player owns across hangars.
struct PlayerModel {
    void Describe(Engine::Fields& fields);
    std::string ToString() const;

    HardCurrencyModel hardCurrency;
    SoftCurrencyModel softCurrency;
    AdCurrencyModel adCurrency;
    SkillCurrencyModel skillCurrency;
    ArtifactResourcesModel artifactResources;
    IAPModel iapModel;
    InventoryModel inventory;
    RewardsModel rewards;
    PiggyBankModel piggyBank;
    PlayerMissionsModel missions;
    PlayerBundleModel bundles;
    /// Only in old saves; the migrations move these into the wallets.
    int currentAdCurrency = 0;
    int currentHardCurrency = 0;
};
