#pragma once

#include "services/analytics/AnalyticsSources.h"
#include "store/shop/ItemIAP.h"

class IncomeBoostElementUI;
struct IncomeBoostOffer;

/// One battery, for hard or ad currency.
class IncomeBoostIAP : public ItemIAP {
public:
    void Setup(const IncomeBoostOffer& offer);

    std::string Id() const override { return itemId; }
    void PurchaseItem() override;
    void ConfirmPurchase() override;

protected:
    void Describe(Engine::Fields& fields) override;

    virtual IncomeBoostSource Source() const { return IncomeBoostSource::MainOffers; }
    /// The term of the popup's title.
    virtual std::string_view BatteryLocalization() const { return "Main/generic_batteries"; }
    virtual int PriceFor(int listPrice) const { return listPrice; }
    virtual void ProcessPurchase();

private:
    Engine::Ref<IncomeBoostElementUI> boostElementUI;

    std::string itemId;
};

/// The period's special offer: a battery at a discount.
class IncomeBoostSpecialIAP final : public IncomeBoostIAP {
public:
    /// The fraction that is taken off. It applies from the next Setup().
    void SetDiscount(float newDiscount);

private:
    void Describe(Engine::Fields& fields) override;
    IncomeBoostSource Source() const override { return IncomeBoostSource::DailyOffer; }
    std::string_view BatteryLocalization() const override { return "Main/shop_special_battery"; }
    int PriceFor(int listPrice) const override;
    void ProcessPurchase() override;

    Engine::Ref<Engine::Label> discountText;

    float discount = 0;
};

/// Shows a battery and how long it lasts, for the common offers and the special one.
class IncomeBoostIAPInfoPopup final : public IAPInfoPopup {
public:
    void SetHeaderName(std::string_view term);

private:
    void Describe(Engine::Fields& fields) override;
    void ShowItem(const std::string& itemId) override;

    Engine::Ref<Engine::Label> boostName;
    Engine::Ref<Engine::Label> duration;
    Engine::Ref<Engine::SceneObject> boostSpriteContainer;
};
