/*
 * Fills an icon with a picture and connects the component that lends such icons to its pool. The
 * Setup() overloads for an id, an item and a currency all end in the one that takes a sprite.
 */
#include "ui/feedback/GenericSprite.h"

#include "engine/ui/Image.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "production/wallets/Currency.h"

ENGINE_REGISTER(GenericSprite);
ENGINE_REGISTER(GenericSpritePool);

void GenericSprite::Describe(Engine::Fields& fields) {
    fields("itemSprite", itemSprite);
}

void GenericSprite::Setup(std::string_view itemId) {
    Setup(CatalogDatabase::Instance().GetCatalogItem(itemId));
}

void GenericSprite::Setup(const CatalogItem& item) {
    Setup(item.Sprite());
}

void GenericSprite::Setup(const Currency& currency) {
    Setup(currency.Icon());
}

void GenericSprite::Setup(const Engine::Sprite* sprite) {
    itemSprite->SetSprite(sprite);
}

bool GenericSprite::Equals(const ISpriteContainer* other) const {
    const auto* generic = dynamic_cast<const GenericSprite*>(other);
    // Compares the sprites by pointer, so an item and a currency that share a picture are equal,
    // as are two icons without one.
    return generic && generic->itemSprite->GetSprite() == itemSprite->GetSprite();
}

void GenericSpritePool::Initialize() {
    spritePool = ObjectPoolManager::Instance().GetOrCreatePool(SPRITE_POOL, spriteTemplate, 0);
}
