/*
 * Brings the player's currencies, missions and inventory up to date. Steps up to 1.17.0 adjust the
 * plain ad currency counter, the 1.19.0 step copies the plain counters into wallets, and later
 * steps touch only the wallets, so a change to the counters after that has no effect. Two ways of
 * paying are used: Compensation::Grant adds to a wallet, while Reset overwrites it. Inventory work
 * is handed to InventoryMigration.
 */
#include "challenges/missions/PlayerMissions.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "persistence/GameSaveModel.h"
#include "persistence/migrations/Compensation.h"
#include "persistence/migrations/GameSaveMigrator.h"
#include "persistence/migrations/InventoryMigration.h"

namespace {

constexpr std::string_view WorkersMessage =
    "Dear Player,\n\nRecently we've updated the workers system to a entire new and ambitious system that changes many "
    "mechanics.\nWe've already given you some new worker cards based on how many workers you had on the previous "
    "versions, but that was not enough.\nTo compensate you even further, we are giving you some extra Space Cash, so "
    "you "
    "can buy your own team and enjoy the new system!\n\nThanks for playing,\nNova Quill Team";

/// Drops the daily missions that an update has withdrawn.
void CheckMissions(GameSaveModel& gameSave) {
    PlayerMissions::CheckMissionsConsistency(gameSave.playerModel);
}

/// What all the missions that the save has behind it would have paid.
std::map<ArtifactResource, int> ResourcesOfPastMissions(GameSaveModel& gameSave) {
    std::map<ArtifactResource, int> sums;
    for (const GameInfoModel& hangar : gameSave.GameInfoModels()) {
        // Missions count from 0, so a level of 3 sums missions 0, 1 and 2 and leaves out the one
        // in progress. Hangars that pay the same resource share one sum.
        for (int mission = 0; mission < hangar.RealLevel(); ++mission) {
            const GameBalance& balance = *BalanceDatabase::GenerateDefault().GetGameBalance(hangar.hangarId, mission);
            sums[balance.ResourceRewardType()] += balance.ResourceRewardAmount();
        }
    }
    return sums;
}

// With a currentReward of 7 and 10 launches this gives 7 + 4 * 10 = 47. Reset and Grant leave
// currentReward alone, so filling the bank does not change the answer.
int ExpectedPiggyBankContent(const GameSaveModel& gameSave) {
    constexpr int PerLaunch = 4;
    return gameSave.playerModel.piggyBank.currentReward + PerLaunch * gameSave.gameSessionModel.totalRocketsLaunched;
}

// Sets the total to the same amount, so whatever the wallet recorded before is lost.
void Reset(BaseCurrencyModel<int>& wallet, int amount) {
    wallet.current = amount;
    wallet.totalEarned = amount;
}

void Version_1_12_0_to_1_13_0(GameSaveModel& gameSave) {
    InventoryMigration::GrantLaunchChests(gameSave);
}

void Version_1_14_0_to_1_14_1(GameSaveModel& gameSave) {
    CheckMissions(gameSave);
}

void Version_1_14_1_to_1_16_0(GameSaveModel& gameSave) {
    gameSave.playerModel.currentAdCurrency += gameSave.analyticsModel.totalAdsWatched;
}

// Works on the sum that the 1.16.0 step left: 2 in the counter and 3 ads watched make 5, and then
// 25.
void Version_1_16_0_to_1_17_0(GameSaveModel& gameSave) {
    gameSave.playerModel.currentAdCurrency *= 5;
}

/// Artifact resources arrive, and the currencies move into wallet records.
void Version_1_18_0_to_1_19_0(GameSaveModel& gameSave) {
    constexpr int LoyaltyThreshold = 15;
    constexpr int LoyaltyBonus = 100;

    PlayerModel& player = gameSave.playerModel;
    for (const auto& [resource, amount] : ResourcesOfPastMissions(gameSave)) {
        Compensation::Grant(player.artifactResources.WalletOf(resource), amount);
    }
    // Measured on the counter after the earlier steps have raised it: 14 stays 14, while 15
    // becomes 115. It has to precede the copy into the wallet below, or the bonus would be lost.
    if (player.currentAdCurrency >= LoyaltyThreshold) {
        player.currentAdCurrency += LoyaltyBonus;
    }
    CheckMissions(gameSave);

    const GlobalCurrency& coins = gameSave.gameSessionModel.globalCurrency;
    // Coins have a total of their own, which may exceed what is left to spend, so Reset would not
    // do here.
    player.softCurrency.totalEarned = coins.totalEarned;
    player.softCurrency.current = coins.GetPlanetCurrency(0);
    Reset(player.hardCurrency, player.currentHardCurrency);
    Reset(player.adCurrency, player.currentAdCurrency);
}

void Version_1_19_0_to_1_20_0(GameSaveModel& gameSave) {
    CheckMissions(gameSave);
}

// Overwrites instead of granting, so a save that has just been through the 1.19.0 step holds the
// sums once, not twice. Wallets of resources that no past mission paid are left as they are.
void Version_1_20_0_to_1_20_2(GameSaveModel& gameSave) {
    for (const auto& [resource, amount] : ResourcesOfPastMissions(gameSave)) {
        Reset(gameSave.playerModel.artifactResources.WalletOf(resource), amount);
    }
}

void Version_1_20_2_to_1_21_0(GameSaveModel& gameSave) {
    Reset(gameSave.playerModel.piggyBank, ExpectedPiggyBankContent(gameSave));
}

// The session step of the same version has already abandoned saves without a launch, so this one
// sees at least one.
void Version_1_21_0_to_1_22_0(GameSaveModel& gameSave) {
    InventoryMigration::ReworkForLeaders(gameSave);
    CheckMissions(gameSave);
}

/// Tops up a piggy bank that fell short, and apologises to those who played before leaders replaced workers.
void Version_1_22_0_to_1_22_2(GameSaveModel& gameSave) {
    constexpr int ApologyPerLaunch = 50;

    PiggyBankModel& piggyBank = gameSave.playerModel.piggyBank;
    // With 47 expected and 40 in the bank, 7 are added. A bank that holds more gives a negative
    // difference, which becomes 0, so nothing is ever taken away.
    Compensation::Grant(piggyBank, std::max(ExpectedPiggyBankContent(gameSave) - piggyBank.current, 0));

    // A first play on the cutoff day itself does not qualify. For the others, 12 launches pay 12 *
    // 50 = 600.
    if (gameSave.analyticsModel.firstPlayTimeUtc < Engine::DateTime::FromDate(2019, 6, 12)) {
        const int reward = ApologyPerLaunch * gameSave.gameSessionModel.totalRocketsLaunched;
        Compensation::Grant(gameSave.playerModel.hardCurrency, reward);
        Compensation::Announce(gameSave, WorkersMessage, reward, CurrencyType::Hard);
    }
}

} // namespace

std::vector<GameSaveMigrator> PlayerMigration::Migrations() {
    constexpr MigrationType Type = MigrationType::Player;
    // The order of the list matters only between the two 1.20.0 entries; otherwise the version
    // decides.
    return {
        {"1.13.0", Version_1_12_0_to_1_13_0, Type},
        {"1.14.1", Version_1_14_0_to_1_14_1, Type},
        {"1.16.0", Version_1_14_1_to_1_16_0, Type},
        {"1.17.0", Version_1_16_0_to_1_17_0, Type},
        {"1.19.0", Version_1_18_0_to_1_19_0, Type},
        {"1.20.0", Version_1_19_0_to_1_20_0, Type},
        // It shipped under 1.20.0, whatever its name says.
        {"1.20.0", Version_1_20_0_to_1_20_2, Type},
        {"1.21.0", Version_1_20_2_to_1_21_0, Type},
        {"1.22.0", Version_1_21_0_to_1_22_0, Type},
        {"1.22.2", Version_1_22_0_to_1_22_2, Type},
    };
}
