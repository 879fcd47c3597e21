#pragma once

#include "ui/feedback/BaseSpriteContainer.h"

#include <string_view>

namespace Engine {
class Sprite;
}

class Currency;
class GenericSpritePool;
class IncomeBoostSpritePool;
struct CatalogItem;

/// Lends screens the icon of an item, a boost or a currency. A slot holds one icon at a time: putting another in sends
/// the first back to its pool.
class ItemSpriteContainerManager final : public Engine::Component {
public:
    using Icon = Engine::Ref<ISpriteContainer>;

    /// That of the running session.
    static ItemSpriteContainerManager& Current();

    void Initialize();

    /// An id that the catalog does not have stands for a boost, such as the space dog's.
    Icon GetItemSpriteContainer(std::string_view itemId);
    Icon GetItemSpriteContainer(const CatalogItem& item);
    Icon GetIncomeBoostSprite(std::string_view boostId);
    /// A boost of the roulette or the dog with the multiplier that it was won with; any other id as above.
    Icon GetIncomeBoostSprite(std::string_view boostId, float multiplier);
    Icon GetCurrencySpriteContainer(const Currency& currency);
    Icon GetCustomSpriteContainer(const Engine::Sprite* sprite);

    /// Each gives the icon that it has put into the slot.
    Icon SetContainerSprite(Icon icon, Engine::SceneObject& slot);
    Icon SetItemSprite(std::string_view itemId, Engine::SceneObject& slot);
    Icon SetItemSprite(const CatalogItem& item, Engine::SceneObject& slot);
    Icon SetCurrencySprite(const Currency& currency, Engine::SceneObject& slot);
    Icon SetCustomSpriteContainer(const Engine::Sprite* sprite, Engine::SceneObject& slot);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<IncomeBoostSpritePool> incomeBoostPool;
    Engine::Ref<GenericSpritePool> genericSpritePool;
};
