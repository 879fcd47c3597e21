#include "production/Player.h"

#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "inventory/Inventory.h"
#include "production/PlayerModel.h"

Player::Player(PlayerModel& model, AnalyticsModel& analyticsModel)
    : adCurrencyWallet(model.adCurrency), hardCurrencyWallet(model.hardCurrency),
      skillCurrencyWallet(model.skillCurrency),
      inventory(std::make_unique<::Inventory>(model.inventory, analyticsModel)),
      artifactResourcesWallets(std::make_unique<ArtifactResourcesManager>(model.artifactResources)),
      softCurrencyWallet(model.softCurrency) {}

Player::~Player() = default;
