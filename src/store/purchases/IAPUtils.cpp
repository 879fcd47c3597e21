/*
 * Works out values for price tags by comparing an offer with the store's base package or a loot
 * box.
 */
#include "store/purchases/IAPUtils.h"

#include "inventory/lootboxes/LootBoxCatalog.h"
#include "platform/StoreProduct.h"
#include "production/wallets/Currency.h"
#include "store/purchases/IAPManager.h"
#include "store/purchases/ProductIds.h"

int IAPUtils::GetValueTagMultiplier(float currencyAmount, float price) {
    constexpr float LargestMultiplier = 999;
    const StoreProduct* const base = IAPManager::GetProduct(ProductIds::BasePackage);
    // Without a base package or with a zero price there is no rate to compare, so the offer counts
    // as 1.
    if (price == 0 || !base || base->localizedPrice == 0) {
        return 1;
    }
    const float baseRate = static_cast<float>(base->payoutQuantity.value()) / static_cast<float>(base->localizedPrice);
    // If the base gave 100 for 2, its rate would be 50; an offer of 700 for 4 gives 175, so 3.5,
    // rounded up to 4. The cap comes before the conversion to keep it within an int.
    return Engine::CeilToInt(std::min(currencyAmount / price / baseRate, LargestMultiplier));
}

float IAPUtils::GetSuperWorkerValue(int workerAmount) {
    const LootBoxCatalogItem& box = LootBoxCatalog::Instance().GenerateLootBox(LootBoxCatalog::Common00LootBox);
    const auto cards = static_cast<float>(box.container.resultTableContents.size());
    // A box of 10 cards for 50 makes 5 a card, so 3 cards are worth 15.
    return static_cast<float>(box.Price().IntValue()) / cards * static_cast<float>(workerAmount);
}
