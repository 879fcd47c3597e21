#pragma once

#include "store/purchases/IAPModel.h"
#include "store/purchases/IPurchasable.h"
#include "store/shop/ShopEntry.h"

class KestIAPButton;

/// An entry that is sold for real money by the product button on its object. It only notes in the purchase history
/// where a purchase was started; fulfilment grants it.
class BasePurchasable : public ShopEntry, public IPurchasable {
public:
    /// Each carries the entry's id. A failure of any product is announced by every entry.
    Engine::Event<const std::string&> OnIAPClick;
    Engine::Event<const std::string&> OnPurchaseComplete;
    Engine::Event<const std::string&> OnPurchaseFailed;

    std::string Id() const override;
    /// Null while the store does not know it.
    const StoreProduct* Product() const;
    Engine::Ref<KestIAPButton> IAPButton() const;

    void HandlePurchaseComplete(const StoreProduct& product) override;
    void HandlePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

protected:
    void OnCreate() override;
    void OnClick() override;

    void SetIAPSource(IAPSource newSource) { source = newSource; }
    /// The value tag of something that is worth so much hard currency, at this product's price.
    int ValueMultiplierOf(float worth) const;

private:
    IAPSource source = IAPSource::Unknown;
};
