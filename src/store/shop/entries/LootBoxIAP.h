#pragma once

#include "gamedata/ids/Tier.h"
#include "store/shop/IAPCategory.h"
#include "store/shop/ItemIAP.h"

/// A box of leader cards, in the colours of its tier.
class LootBoxIAP final : public ItemIAP {
public:
    void Setup(const std::string& newItemId);

    std::string Id() const override { return itemId; }
    void PurchaseItem() override;
    void ConfirmPurchase() override;

private:
    void Describe(Engine::Fields& fields) override;
    void ShowTier(Tier tier);

    Engine::Ref<Engine::Label> cardAmountText;
    Engine::Ref<Engine::SceneObject> lootBoxSpriteContainer;
    std::vector<Engine::Ref<Engine::Image>> rims;
    Engine::Ref<Engine::Image> window;
    std::vector<Engine::Ref<Engine::Image>> priceBackgrounds;

    std::string itemId;
};

/// Says how many cards a box holds, and of how many leaders at least.
class LootBoxIAPInfoPopup final : public IAPInfoPopup {
private:
    void Describe(Engine::Fields& fields) override;
    void ShowItem(const std::string& itemId) override;

    Engine::Ref<Engine::Label> lootBoxName;
    Engine::Ref<Engine::Image> lootBoxSprite;
    Engine::Ref<Engine::Label> contents;
    Engine::Ref<Engine::Label> mightContainText;
};

/// The section with the boxes that its template lists.
class LootBoxIAPCategory final : public IAPCategory {
private:
    void Describe(Engine::Fields& fields) override;
    void Setup() override;

    /// In display order.
    std::vector<std::string> ids;
};
