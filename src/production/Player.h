#pragma once

#include "production/wallets/Wallets.h"

#include <memory>

class ArtifactResourcesManager;
class IAPPersistence;
class Inventory;
class PiggyBankManager;
class PlayerBundleManager;
class PlayerMissions;
class Rewards;
struct AnalyticsModel;
struct PlayerModel;

/// The owner of everything that the player has across hangars. Each member writes through to its part of the saved
/// record and is never replaced, so references to them hold for the whole session.
class Player {
public:
    Player(PlayerModel& model, AnalyticsModel& analyticsModel);
    ~Player();

    SoftCurrencyManager& SoftCurrencyWallet() { return softCurrencyWallet; }
    HardCurrencyManager& HardCurrencyWallet() { return hardCurrencyWallet; }
    AdCurrencyManager& AdCurrencyWallet() { return adCurrencyWallet; }
    SkillCurrencyManager& SkillCurrencyWallet() { return skillCurrencyWallet; }
    ArtifactResourcesManager& ArtifactResourcesWallets() { return *artifactResourcesWallets; }
    ::Inventory& Inventory() { return *inventory; }
    ::Rewards& Rewards() { return *rewards; }
    PiggyBankManager& PiggyBank() { return *piggyBank; }
    PlayerMissions& Missions() { return *missions; }
    PlayerBundleManager& BundleManager() { return *bundleManager; }
    ::IAPPersistence& IAPPersistence() { return *iapPersistence; }

private:
    AdCurrencyManager adCurrencyWallet;
    HardCurrencyManager hardCurrencyWallet;
    SkillCurrencyManager skillCurrencyWallet;
    std::unique_ptr<::Inventory> inventory;
    std::unique_ptr<ArtifactResourcesManager> artifactResourcesWallets;
    SoftCurrencyManager softCurrencyWallet;
    std::unique_ptr<::Rewards> rewards;
    std::unique_ptr<PiggyBankManager> piggyBank;
    std::unique_ptr<PlayerMissions> missions;
    std::unique_ptr<PlayerBundleManager> bundleManager;
    std::unique_ptr<::IAPPersistence> iapPersistence;
};
