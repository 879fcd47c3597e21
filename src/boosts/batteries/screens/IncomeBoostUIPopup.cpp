/*
 * Fills the hub's two panels and keeps them current while it is open. Setup fills and activates
 * it, OnActivate subscribes, and OnDeactivate takes the subscriptions back. A boost that starts or
 * ends refills the upper panel, and a consumed battery refills the lower one.
 */
#include "boosts/batteries/screens/IncomeBoostUIPopup.h"

#include "app/GameSession.h"
#include "boosts/batteries/screens/IncomeBoostUIActiveBoosts.h"
#include "boosts/batteries/screens/IncomeBoostUIInventory.h"
#include "inventory/Inventory.h"
#include "ui/stack/CloseButton.h"

ENGINE_REGISTER(IncomeBoostUIPopup);

void IncomeBoostUIPopup::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("closeButton", closeButton);
    fields("activeBoosts", activeBoosts);
    fields("inventoryBoosts", inventoryBoosts);
}

void IncomeBoostUIPopup::Setup() {
    activeBoosts->Setup();
    inventoryBoosts->Setup();
    // Comes last, so the hub does not appear with the content of its previous opening.
    SetActive(true);
}

void IncomeBoostUIPopup::OnActivate() {
    CloseableUI::OnActivate();
    IncomeBoostManager& boosts = IncomeBoostManager::Current();
    boosts.OnBoostActivated.Add(this, [this] { activeBoosts->Setup(); });
    boosts.OnBoostExpired.Add(this, [this] { activeBoosts->Setup(); });
    Inventory::Current().OnIncomeBoostConsumed.Add(this, [this] { inventoryBoosts->Setup(); });
}

void IncomeBoostUIPopup::OnDeactivate() {
    // The hub can be deactivated after the session has ended, and then the managers are left
    // alone.
    if (GameSession::Current()) {
        IncomeBoostManager::Current().OnBoostActivated.RemoveAll(this);
        IncomeBoostManager::Current().OnBoostExpired.RemoveAll(this);
        Inventory::Current().OnIncomeBoostConsumed.RemoveAll(this);
    }
}
