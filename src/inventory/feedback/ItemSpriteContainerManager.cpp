/*
 * Finds the icon for a prize in one of two pools and puts it into a screen's slot. The Get methods
 * choose the pool, by the item's class or by the id's absence from the catalog. The Set methods
 * pass such an icon to SetContainerSprite(), which clears the slot of its previous one. No record
 * of slots is kept here: a slot's child objects tell what it holds.
 */
#include "inventory/feedback/ItemSpriteContainerManager.h"

#include "app/GameSession.h"
#include "boosts/icons/IncomeBoostSprite.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/feedback/GenericSprite.h"

ENGINE_REGISTER(ItemSpriteContainerManager);

using Icon = ItemSpriteContainerManager::Icon;

ItemSpriteContainerManager& ItemSpriteContainerManager::Current() {
    return *GameSession::Current()->FeedbackManager()->ItemSpriteManager();
}

void ItemSpriteContainerManager::Describe(Engine::Fields& fields) {
    fields("incomeBoostPool", incomeBoostPool);
    fields("genericSpritePool", genericSpritePool);
}

void ItemSpriteContainerManager::Initialize() {
    genericSpritePool->Initialize();
    incomeBoostPool->Initialize();
}

Icon ItemSpriteContainerManager::GetItemSpriteContainer(std::string_view itemId) {
    const CatalogItem* item = CatalogDatabase::Instance().TryGetCatalogItem(itemId);
    // The lookup gives null instead of throwing, which is what sends an uncatalogued id on to the
    // boost pool.
    return item ? GetItemSpriteContainer(*item) : GetIncomeBoostSprite(itemId);
}

Icon ItemSpriteContainerManager::GetItemSpriteContainer(const CatalogItem& item) {
    // Boosts that the catalog does have go to the same pool as those that it lacks, so both
    // overloads agree.
    if (item.itemClass == ItemClasses::IncomeBoost) {
        return GetIncomeBoostSprite(item.itemId);
    }
    return genericSpritePool->GetSprite(item);
}

Icon ItemSpriteContainerManager::GetIncomeBoostSprite(std::string_view boostId) {
    return incomeBoostPool->GetIncomeBoostSprite(boostId);
}

Icon ItemSpriteContainerManager::GetIncomeBoostSprite(std::string_view boostId, float multiplier) {
    return incomeBoostPool->GetIncomeBoostSprite(boostId, multiplier);
}

Icon ItemSpriteContainerManager::GetCurrencySpriteContainer(const Currency& currency) {
    return genericSpritePool->GetCurrencySprite(currency);
}

Icon ItemSpriteContainerManager::GetCustomSpriteContainer(const Engine::Sprite* sprite) {
    return genericSpritePool->GetCustomSprite(sprite);
}

Icon ItemSpriteContainerManager::SetContainerSprite(Icon icon, Engine::SceneObject& slot) {
    // The search runs before the new icon is attached, or it could find that one. Inactive
    // children count too, since a hidden icon would otherwise be missed and stay in the slot
    // beside the new one. An icon that is already in the slot must not be despawned, hence the
    // comparison.
    if (const Icon previous = slot.GetInChildren<BaseSpriteContainer>(Engine::Search::IncludeInactive);
        previous && previous != icon) {
        previous->Despawn();
    }
    icon->SetParent(slot);
    return icon;
}

Icon ItemSpriteContainerManager::SetItemSprite(std::string_view itemId, Engine::SceneObject& slot) {
    // The new icon is obtained first, and only then is the slot's old one despawned.
    return SetContainerSprite(GetItemSpriteContainer(itemId), slot);
}

Icon ItemSpriteContainerManager::SetItemSprite(const CatalogItem& item, Engine::SceneObject& slot) {
    return SetContainerSprite(GetItemSpriteContainer(item), slot);
}

Icon ItemSpriteContainerManager::SetCurrencySprite(const Currency& currency, Engine::SceneObject& slot) {
    return SetContainerSprite(GetCurrencySpriteContainer(currency), slot);
}

Icon ItemSpriteContainerManager::SetCustomSpriteContainer(const Engine::Sprite* sprite, Engine::SceneObject& slot) {
    return SetContainerSprite(GetCustomSpriteContainer(sprite), slot);
}
