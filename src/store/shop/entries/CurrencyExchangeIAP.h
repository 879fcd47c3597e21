#pragma once

#include "store/shop/CurrencyExchange.h"
#include "store/shop/IAPCategory.h"
#include "store/shop/ItemIAP.h"

/// An exchange, in the colours of the currency that it pays.
class CurrencyExchangeIAP final : public ItemIAP {
public:
    void Setup(const CurrencyExchange& exchange);

    std::string Id() const override { return data.value().id; }
    void PurchaseItem() override;
    void ConfirmPurchase() override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    void ShowPayout();

    Engine::Ref<Engine::SceneObject> boostPortraitContainer;
    Engine::Ref<Engine::Image> outline;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> priceBackground;
    Engine::Ref<Engine::Image> priceBackgroundFix;
    Engine::Ref<Engine::Image> raysBackground;
    Engine::Ref<Engine::Image> rays;
    Engine::Ref<Engine::Label> amount;

    std::optional<CurrencyExchange> data;
};

/// Shows the two currencies of an exchange, and spells the trade out.
class ExchangeCurrencyIAPInfoPopup final : public IAPInfoPopup {
private:
    void Describe(Engine::Fields& fields) override;
    void ShowItem(const std::string& itemId) override;

    Engine::Ref<Engine::Label> description;
    Engine::Ref<Engine::Image> priceCurrencyIcon;
    Engine::Ref<Engine::Image> payoutCurrencyIcon;
};

/// The section with the exchanges that were in force when the shop was first opened.
class CurrencyExchangeCategory final : public IAPCategory {
private:
    void Setup() override;
};
