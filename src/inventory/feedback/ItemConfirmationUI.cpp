/*
 * Fills a dialog with an item's name and icon, keeps the caller's callback until the button is
 * pressed, then runs it and closes.
 */
#include "inventory/feedback/ItemConfirmationUI.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"

ENGINE_REGISTER(ItemConfirmationUI);

void ItemConfirmationUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("confirmButton", confirmButton);
    fields("itemIconContainer", itemIconContainer);
    fields("itemName", itemName);
}

void ItemConfirmationUI::OnCreate() {
    confirmButton->OnClick.Add(this, &ItemConfirmationUI::Confirm);
}

void ItemConfirmationUI::ShowConfirmation(std::string_view itemId, std::function<void()> onConfirm) {
    // Looked up before anything is changed, so an id that throws here leaves the dialog and its
    // earlier callback as they were.
    const CatalogItem& item = CatalogDatabase::Instance().GetCatalogItem(itemId);
    confirmationCallback = std::move(onConfirm);
    itemName->SetText(item.LocalizedName());
    ItemSpriteContainerManager::Current().SetItemSprite(item, *itemIconContainer);
    SetActive(true);
}

void ItemConfirmationUI::Confirm() {
    // The member is emptied before the call, so a second press finds no callback and only closes.
    if (const auto callback = std::exchange(confirmationCallback, nullptr)) {
        callback();
    }
    Close();
}
