/*
 * Describes one catalog entry by its data keys and derives from it what the game shows and
 * charges: name, sprite, price and a new instance. Name and sprite depend mainly on the item
 * class, with a typed definition built on the spot where the answer lies in a battery's own data.
 * A new item class needs a branch in Sprite, or it has no picture.
 */
#include "inventory/catalog/CatalogItem.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "gamedata/colors/ColorCollections.h"
#include "gamedata/databases/RewardDatabases.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "inventory/ItemInstance.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "production/wallets/Currency.h"

void CatalogItemConsumableInfo::Describe(Engine::Fields& fields) {
    fields("UsageCount", usageCount);
}

void CatalogItemContainerInfo::Describe(Engine::Fields& fields) {
    fields("ItemContents", itemContents);
    fields("ResultTableContents", resultTableContents);
}

void VirtualCurrencyPrice::Describe(Engine::Fields& fields) {
    fields("SC", starCredits);
    fields("AD", adCurrency);
}

std::string CatalogItem::LocalizedName() const {
    // A leader's display name is already the final text, so it must not be looked up as a term.
    if (itemClass == ItemClasses::SuperWorker) {
        return displayName;
    }
    if (itemClass == ItemClasses::IncomeBoost) {
        return IncomeBoostCatalogItem(*this).DisplayName();
    }
    if (!Engine::Localization::HasTerm(LocalizationTag())) {
        // The fallback shows the raw term, so a missing translation is visible on screen as well
        // as in the log.
        Engine::Log::Error("Localization tag not found. {}", LocalizationTag());
        return displayName;
    }
    return Engine::Localization::Translate(LocalizationTag());
}

const Engine::Sprite* CatalogItem::Sprite() const {
    if (itemClass == ItemClasses::SuperWorker) {
        return SuperWorkerPortraitDatabase::Instance().GetSmallPortrait(itemId);
    }
    // This box is recognised by its id and borrows a battery sprite. The test has to come before
    // the class tests, which would pick a picture by another route.
    if (itemId == LootBoxCatalog::MysteryLootBox) {
        return ColorCollections::Battery().Mystery().incomeBoostSprite;
    }
    if (itemClass == ItemClasses::IncomeBoost) {
        const auto* palette = ColorCollections::Battery().GetColorPalette(IncomeBoostCatalogItem(*this).Data().color);
        return palette ? palette->incomeBoostSprite : nullptr;
    }
    if (itemClass == ItemClasses::LootBox) {
        const auto* entry = LootBoxObjectDatabase::Instance().GetById(itemId);
        // A box without an entry gives null, so callers must cope with null for known classes too.
        return entry ? entry->icon : nullptr;
    }
    return nullptr;
}

Currency CatalogItem::Price() const {
    // Zero means that there is no price in that currency. An item with 5 star credits and 2 ad
    // currency costs 5 hard; the ad price is then ignored.
    if (virtualCurrencyPrices.starCredits != 0) {
        return {Number(virtualCurrencyPrices.starCredits), CurrencyType::Hard};
    }
    if (virtualCurrencyPrices.adCurrency != 0) {
        return {Number(virtualCurrencyPrices.adCurrency), CurrencyType::Ad};
    }
    return {Number::Zero, CurrencyType::Soft};
}

std::shared_ptr<ItemInstance> CatalogItem::ToItemInstance() const {
    return std::make_shared<ItemInstance>(*this);
}

void CatalogItem::Describe(Engine::Fields& fields) {
    fields("CatalogVersion", catalogVersion);
    fields("Consumable", consumable);
    fields("Container", container);
    fields("CustomData", customData);
    fields("Description", description);
    fields("DisplayName", displayName);
    fields("IsStackable", isStackable);
    fields("ItemClass", itemClass);
    fields("ItemId", itemId);
    fields("VirtualCurrencyPrices", virtualCurrencyPrices);
}
