/*
 * Builds the player's wallets and managers, each over its own part of the saved record, and frees
 * them with the player.
 */
#include "production/Player.h"

#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "challenges/missions/PlayerMissions.h"
#include "inventory/Inventory.h"
#include "production/PlayerModel.h"
#include "rewards/Rewards.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/purchases/IAPPersistence.h"

// Members are built in the header's order, whatever this list says. hardCurrencyWallet must stay
// declared above piggyBank, which is handed that wallet.
Player::Player(PlayerModel& model, AnalyticsModel& analyticsModel)
    : adCurrencyWallet(model.adCurrency), hardCurrencyWallet(model.hardCurrency),
      skillCurrencyWallet(model.skillCurrency),
      inventory(std::make_unique<::Inventory>(model.inventory, analyticsModel)),
      artifactResourcesWallets(std::make_unique<ArtifactResourcesManager>(model.artifactResources)),
      softCurrencyWallet(model.softCurrency), rewards(std::make_unique<::Rewards>(model.rewards)),
      piggyBank(std::make_unique<PiggyBankManager>(model.piggyBank, hardCurrencyWallet)),
      missions(std::make_unique<PlayerMissions>(model.missions)),
      bundleManager(std::make_unique<PlayerBundleManager>(model.bundles)),
      iapPersistence(std::make_unique<::IAPPersistence>(model.iapModel)) {}

// Defined here because unique_ptr needs the complete types to delete them, and the header only
// forward-declares them.
Player::~Player() = default;
