/*
 * Pays one row of the calendar into the piggy bank, the hard currency wallet and the inventory,
 * and raises the event last, when listeners find everything paid.
 */
#include "rewards/daily/DailyRewardManager.h"

#include "app/GameSession.h"
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "production/Player.h"
#include "rewards/daily/DailyRewardDatabase.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/piggybank/PiggyBankManager.h"

void DailyRewardManager::Apply(const DailyRewardDatabaseEntry& reward, SourcePosition position) {
    Player& player = GameSession::Current()->Player();
    // The full amount goes to both the piggy bank and the wallet; it is not shared between them. A
    // row without credits passes through here with 0.
    player.PiggyBank().Earn(reward.starCredits, position);
    player.HardCurrencyWallet().Earn(reward.starCredits, CurrencyEarnSource::DailyReward, position);
    // An id that is listed twice is added and reported twice, one item each time.
    for (const std::string& itemId : reward.DailyRewards()) {
        player.Inventory().Add(CatalogDatabase::Instance().GetCatalogItem(itemId), 1);
        AnalyticsManager::ItemEarned(itemId, ItemSource::DailyReward);
    }
    OnDailyRewardObtained.Raise(reward.day);
}
