/*
 * Sells the mystery battery and tells what it may hold. PurchaseItem only asks for confirmation;
 * ConfirmPurchase takes the payment, opens a box on the spot, saves, and then shows and reports
 * the prize. The popup reads the drop rates of the box for its description and passes them on to
 * the details screen.
 */
#include "store/batteries/screens/IncomeBoostMysteryIAP.h"

#include "app/GameSession.h"
#include "boosts/icons/IncomeBoostElementUI.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/batteries/screens/IncomeBoostMysteryDetailUI.h"
#include "store/shop/IAPShopUI.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(IncomeBoostMysteryIAP);
ENGINE_REGISTER(IncomeBoostMysteryInfoPopup);

void IncomeBoostMysteryIAP::Setup(const std::string& newItemId) {
    itemId = newItemId;
    // This box only supplies the price and the name. The one that is opened is generated anew in
    // ConfirmPurchase.
    const LootBoxCatalogItem& box = LootBoxCatalog::Instance().GenerateLootBox(itemId);
    incomeBoostElementUI->Setup(itemId);
    SetupPrice(box.Price());
    SetupName(box.LocalizedName());
    EvaluateVisibility();
}

void IncomeBoostMysteryIAP::PurchaseItem() {
    AskToConfirm<IncomeBoostMysteryInfoPopup>();
}

void IncomeBoostMysteryIAP::ConfirmPurchase() {
    // Payment comes first, so that when it fails nothing has been granted, counted or reported.
    if (!PayFromPopup()) {
        return;
    }
    ReportSpending(Price(), HardCurrencySpentSource::IncomeBoost, AdCurrencySpentSource::IncomeBoost);
    ItemCounts prizes = LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(itemId).OpenLootBox();
    // The opened box names its prizes by inventory instance id. The feedback and the analytics
    // below work with item ids, so each is swapped here.
    for (ItemCount& prize : prizes) {
        prize.id = Inventory::Current().GetByInstanceId(prize.id)->itemId;
    }
    Analytics& statistics = GameSession::Current()->Analytics();
    statistics.SetTotalMysteryBatteryPurchases(statistics.TotalMysteryBatteryPurchases() + 1);
    // Follows the payment, the prize and the counter, so that one save covers all three.
    SavePurchase();
    ItemEarnedFeedback::Current().ShowCatalogItems(prizes);

    ReportItemEarned();
    // Only the first prize is reported. For an empty list, at throws std::out_of_range, by which
    // time the purchase is saved.
    AnalyticsManager::MysteryBatteryPurchase(prizes.at(0).id);
    AnalyticsManager::BatteryPurchase(prizes.at(0).id, IncomeBoostSource::Mystery);
}

void IncomeBoostMysteryIAP::Describe(Engine::Fields& fields) {
    ItemIAP::Describe(fields);
    fields("incomeBoostElementUI", incomeBoostElementUI);
}

void IncomeBoostMysteryInfoPopup::Describe(Engine::Fields& fields) {
    IAPInfoPopup::Describe(fields);
    fields("description", description);
    fields("boostSpriteContainer", boostSpriteContainer);
    fields("detailsButton", detailsButton);
}

void IncomeBoostMysteryInfoPopup::ShowItem(const std::string& itemId) {
    const LootBoxCatalogItem& box = LootBoxCatalog::Instance().GenerateLootBox(itemId);
    ItemSpriteContainerManager::Current().SetItemSprite(box, *boostSpriteContainer);

    const std::vector<BatteryDropRate> rates = DropRatesOf(box);
    // The description quotes the first rate, so it depends on the order in which DropRatesOf lists
    // them.
    description->SetText(
        Engine::Format(ScriptLocalization::Main::shop_mystery_battery_description(), rates.at(0).multiplier));
    // The popup can show an item more than once. Without this, each showing would add another
    // listener to the same button.
    detailsButton->OnClick.RemoveAll(this);
    // The rates are captured by copy, because the local list is gone by the time the button is
    // clicked.
    detailsButton->OnClick.Add(
        this, [rates] { GameSession::Current()->IAPManager()->ShopUI()->IncomeBoostMysteryDetailUI()->Setup(rates); });

    if (const BatteryUIColorPalette* palette = ColorCollections::Battery().GetColorPalette(IncomeBoostColor::Purple)) {
        SetBackdrop(palette->shopBackgroundColor, palette->shopRaysColor);
    }
}
