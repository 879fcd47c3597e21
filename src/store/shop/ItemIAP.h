#pragma once

#include "production/wallets/Currency.h"
#include "store/shop/IAPShopCurrencyConfirmation.h"
#include "store/shop/ShopEntry.h"

enum class AdCurrencySpentSource;
enum class HardCurrencySpentSource;

/// An entry that is sold for a currency of the game. A tap asks the player to confirm; the entry then pays, grants,
/// counts and saves the purchase itself.
class ItemIAP : public ShopEntry {
public:
    /// Opens the entry's popup.
    virtual void PurchaseItem() = 0;
    virtual void ConfirmPurchase() = 0;
    const Currency& Price() const { return shownPrice; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnClick() final;

    void SetupName(std::string_view name);
    void SetupPrice(const Currency& newPrice);

    template <std::derived_from<IAPInfoPopup> Popup>
    Engine::Ref<Popup> AskToConfirm() {
        return Confirmation().ShowConfirmation<Popup>(Id(), shownPrice,
                                                      Engine::WhileAlive(this, [this] { ConfirmPurchase(); }));
    }
    /// Spends the price from the popup's button. False when the wallet is short.
    bool PayFromPopup() const;
    static void ReportSpending(const Currency& spent, HardCurrencySpentSource hardSource,
                               AdCurrencySpentSource adSource);
    void ReportItemEarned() const;
    /// Counts the purchase, and saves.
    void SavePurchase() const;

    Engine::Ref<Engine::Label> itemName;

private:
    static IAPShopCurrencyConfirmation& Confirmation();

    Engine::Ref<Engine::Label> price;
    Engine::Ref<Engine::Image> currencyIcon;

    Currency shownPrice;
};
