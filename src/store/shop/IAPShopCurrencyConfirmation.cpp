/*
 * Prepares a popup for one item and price, and decides at opening time what its button will do.
 * Item and cost are kept as members because ShowNoMoney() needs them later, when the button is
 * pressed.
 */
#include "store/shop/IAPShopCurrencyConfirmation.h"

#include "app/GameSession.h"
#include "production/screens/currency/NoMoneyState.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(IAPShopCurrencyConfirmation);

void IAPShopCurrencyConfirmation::Show(IAPInfoPopup& popup, std::string newItemId, const Currency& newCost,
                                       std::function<void()> onConfirm) {
    itemId = std::move(newItemId);
    cost = newCost;
    if (!cost.CanSpend()) {
        // Replaces the purchase callback, so the entry's own confirmation never runs.
        onConfirm = [this] { ShowNoMoney(); };
    }
    activeState = popup;
    popup.SetActive(true);
    popup.Setup(itemId, cost, std::move(onConfirm));
}

void IAPShopCurrencyConfirmation::ShowNoMoney() {
    AnalyticsManager::ItemTransactionResult(itemId, cost.Type(), "NoMoney");
    for (const auto& popup : GetAllInChildren<IAPInfoPopup>()) {
        popup->Close();
    }
    GameSession::Current()->PersistentUI()->GetNoMoneyState(cost.Type())->SetActive(true);
}
