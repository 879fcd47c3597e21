#pragma once

#include "store/shop/IAPCategory.h"
#include "store/shop/ItemIAP.h"

/// A box of leader cards.
class LootBoxIAP final : public ItemIAP {
public:
    void Setup(const std::string& newItemId);

    std::string Id() const override { return itemId; }
    void PurchaseItem() override;
    void ConfirmPurchase() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> cardAmountText;
    Engine::Ref<Engine::SceneObject> lootBoxSpriteContainer;

    std::string itemId;
};

class LootBoxIAPInfoPopup final : public IAPInfoPopup {
private:
    void Describe(Engine::Fields& fields) override;
    void ShowItem(const std::string& itemId) override;

    Engine::Ref<Engine::Label> lootBoxName;
    Engine::Ref<Engine::Image> lootBoxSprite;
    Engine::Ref<Engine::Label> contents;
    Engine::Ref<Engine::Label> mightContainText;
};

class LootBoxIAPCategory final : public IAPCategory {
private:
    void Describe(Engine::Fields& fields) override;
    void Setup() override;

    /// In display order.
    std::vector<std::string> ids;
};
