#pragma once

#include "engine/scene/Component.h"
#include "platform/store/Store.h"

namespace Engine {
class Label;
}

/// Makes the button on its object buy one product of the store, and shows that product's name and price. While one
/// purchase waits for its answer, no product button starts another.
class KestIAPButton final : public Engine::Component {
public:
    /// For purchases of this product, while the button is shown.
    IStore::PurchaseEvent OnPurchaseComplete;
    IStore::FailureEvent OnPurchaseFailed;

    static void StopWaitingForResponse() { waitingForPurchaseResponse = false; }

    const std::string& ProductId() const { return productId; }
    void SetProductId(std::string id);
    std::string ProductName() const;
    /// Gives the price text in place of the store's own.
    void SetPriceOverride(std::function<std::string(const StoreProduct&)> makeText);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override { UpdateText(); }

    void StartPurchase();
    bool Answers(const StoreProduct& product) const { return IsActiveAndEnabled() && product.id == productId; }
    void UpdateText();

    inline static bool waitingForPurchaseResponse = false;

    std::string productId;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> priceText;
    /// Off for a button that only shows its product.
    bool sells = true;

    std::function<std::string(const StoreProduct&)> priceOverride;
};
