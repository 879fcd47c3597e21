#pragma once

#include "store/shop/ItemIAP.h"

class IncomeBoostElementUI;

/// The mystery battery: a box that opens at once, into one battery of its drop table.
class IncomeBoostMysteryIAP final : public ItemIAP {
public:
    void Setup(const std::string& newItemId);

    std::string Id() const override { return itemId; }
    void PurchaseItem() override;
    void ConfirmPurchase() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<IncomeBoostElementUI> incomeBoostElementUI;

    std::string itemId;
};

/// Names the best battery that can be won, and leads to the chances of all.
class IncomeBoostMysteryInfoPopup final : public IAPInfoPopup {
private:
    void Describe(Engine::Fields& fields) override;
    void ShowItem(const std::string& itemId) override;

    Engine::Ref<Engine::Label> description;
    Engine::Ref<Engine::SceneObject> boostSpriteContainer;
    Engine::Ref<Engine::Button> detailsButton;
};
