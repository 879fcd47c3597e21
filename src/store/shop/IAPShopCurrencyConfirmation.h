#pragma once

#include "production/wallets/Currency.h"
#include "store/shop/IAPInfoPopup.h"

/// Holds the shop's popups, one for each kind of entry. A popup opens whether or not the player can pay; if not, its
/// button leads to the not-enough overlay instead of the purchase.
class IAPShopCurrencyConfirmation final : public Engine::Component {
public:
    template <std::derived_from<IAPInfoPopup> Popup>
    Engine::Ref<Popup> ShowConfirmation(std::string newItemId, const Currency& newCost,
                                        std::function<void()> onConfirm) {
        const Engine::Ref<Popup> popup = GetInChildren<Popup>(Engine::Search::IncludeInactive);
        Show(*popup, std::move(newItemId), newCost, std::move(onConfirm));
        return popup;
    }

    /// The popup that was shown last.
    Engine::Ref<IAPInfoPopup> ActiveState() const { return activeState; }

private:
    void Show(IAPInfoPopup& popup, std::string newItemId, const Currency& newCost, std::function<void()> onConfirm);
    void ShowNoMoney();

    std::string itemId;
    Currency cost;
    Engine::Ref<IAPInfoPopup> activeState;
};
