/*
 * Fills the hub's lower panel with one entry for each battery in the inventory, followed by the
 * way to the shop. A tap on a battery goes through PromptActivateBoost, which applies it to the
 * inventory at once or hands that step to the confirmation as a callback. A tap on the shop entry
 * closes the hub and opens the store at its boosts.
 */
#include "boosts/batteries/screens/IncomeBoostUIInventory.h"

#include "app/GameSession.h"
#include "boosts/batteries/screens/IncomeBoostUIPopup.h"
#include "boosts/icons/IncomeBoostElementUI.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/text/TimeFormatter.h"
#include "inventory/Inventory.h"
#include "inventory/feedback/ItemConfirmationUI.h"
#include "store/purchases/IAPManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/layout/RowList.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(BatteryCollectionEntryUI);
ENGINE_REGISTER(BatteryShopCollectionEntryUI);
ENGINE_REGISTER(IncomeBoostUIInventory);

void BatteryCollectionEntryUI::Describe(Engine::Fields& fields) {
    fields("incomeBoostElementUI", incomeBoostElementUI);
    fields("quantityText", quantityText);
    fields("boostDurationText", boostDurationText);
}

void BatteryCollectionEntryUI::OnCreate() {
    GetInChildren<Engine::Button>()->OnClick.Add(this, &BatteryCollectionEntryUI::PromptActivateBoost);
}

void BatteryCollectionEntryUI::Setup(const IncomeBoostItem& boost, int quantity) {
    // The tap handler is added once, in OnCreate, and reads this member when the tap comes. An
    // entry that is reused for another battery therefore uses the new one.
    boostItem = boost;
    incomeBoostElementUI->Setup(boost.Data().ReferenceItemId());
    boostDurationText->SetText(TimeFormatter::Format(boost.Data().duration));
    quantityText->SetText(Engine::Format("x{0}", quantity));
}

// Needs an earlier Setup, because value() throws on an entry that has no battery.
void BatteryCollectionEntryUI::PromptActivateBoost() {
    // A copy, because using the battery hands this entry another one.
    const auto activateBoost = [battery = boostItem.value()] { Inventory::Current().ApplyGlobalIncomeBoost(battery); };
    // The flag is static, so switching it changes the behaviour of all entries at once.
    if (ShowConfirmationUI) {
        GameSession::Current()->PersistentUI()->ItemConfirmationUI()->ShowConfirmation(
            boostItem->Data().ReferenceItemId(), activateBoost);
    } else {
        activateBoost();
    }
}

Engine::Ref<ButtonBehaviourUI> BatteryShopCollectionEntryUI::Button() const {
    // Inactive objects are searched too, so the button is found while the entry is hidden.
    return GetInChildren<ButtonBehaviourUI>(Engine::Search::IncludeInactive);
}

void BatteryShopCollectionEntryUI::OnCreate() {
    Button()->OnClick.Add(this, &BatteryShopCollectionEntryUI::OpenShop);
}

void BatteryShopCollectionEntryUI::OpenShop() {
    const auto session = GameSession::Current();
    // The hub goes first, so that the shop does not open on top of it.
    session->PersistentUI()->IncomeBoostUIPopup()->Close();
    session->IAPManager()->Open(IAPCategories::IncomeBoosts);
}

void IncomeBoostUIInventory::Describe(Engine::Fields& fields) {
    fields("batteryTemplate", batteryTemplate);
    fields("boostContainer", boostContainer);
    fields("shopEntry", shopEntry);
}

void IncomeBoostUIInventory::Setup() {
    ShowRows(inventoryBoostsUI, batteryTemplate, *boostContainer, Inventory::Current().IncomeBoosts(),
             [](BatteryCollectionEntryUI& entry, const IncomeBoostItem& battery) {
                 // The number on the card is the item's remaining uses: three left reads x3.
                 entry.Setup(battery, static_cast<int>(battery.Data().ReferenceRemainingUses()));
             });
    // Has to follow ShowRows, since rows that were just added could otherwise stand behind the
    // shop entry.
    shopEntry->Object().SetAsLastSibling();
}
