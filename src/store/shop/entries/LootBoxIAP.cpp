/*
 * Sells loot boxes in the shop: an entry for each box, a popup that explains its contents, and the
 * section that creates the entries. An entry keeps just the item id and asks the catalog for the
 * box whenever it needs one. A tap on the entry opens the popup, and only the confirmation there
 * leads to payment, the box and the feedback. Entry and popup take their colours from the same
 * palette, chosen by the box's tier, and count the cards in the same way.
 */
#include "store/shop/entries/LootBoxIAP.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/catalog/ContainerRewardCountCalculator.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "services/analytics/AnalyticsSources.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(LootBoxIAP);
ENGINE_REGISTER(LootBoxIAPInfoPopup);
ENGINE_REGISTER(LootBoxIAPCategory);

namespace {

/// Better boxes are drawn a little larger.
float GetScaleMultiplier(Tier tier) {
    switch (tier) {
    case Tier::Common: return 0.9f;
    case Tier::Rare: return 0.95f;
    case Tier::Legendary: return 1.05f;
    // Tiers without a case of their own keep the plain size, which lies between Rare at 0.95 and
    // Legendary at 1.05.
    default: return 1;
    }
}

// Shared by the entry and the popup, so that both state the same number of cards for a box.
int CardCount(const LootBoxCatalogItem& box) {
    return ContainerRewardCountCalculator::GetCount(box.container.resultTableContents);
}

} // namespace

void LootBoxIAP::Setup(const std::string& newItemId) {
    itemId = newItemId;
    const LootBoxCatalogItem& box = LootBoxCatalog::Instance().GenerateLootBox(itemId);
    cardAmountText->SetText(std::to_string(CardCount(box)));
    ItemSpriteContainerManager::Current().SetItemSprite(box, *lootBoxSpriteContainer);
    ShowTier(box.ContainerData().tier);
    SetupName(box.LocalizedName());
    SetupPrice(box.Price());
    EvaluateVisibility();
}

void LootBoxIAP::PurchaseItem() {
    // Nothing is paid or granted here; that waits for ConfirmPurchase.
    AskToConfirm<LootBoxIAPInfoPopup>();
}

void LootBoxIAP::ConfirmPurchase() {
    // If the payment does not go through, nothing is reported, granted or saved.
    if (!PayFromPopup()) {
        return;
    }
    ReportSpending(Price(), HardCurrencySpentSource::LootBox, AdCurrencySpentSource::LootBox);
    ReportItemEarned();
    LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(itemId);
    // The box is added before this call, so that the save can include it along with the payment.
    // The feedback comes last and shows a box that the player already has.
    SavePurchase();
    ItemEarnedFeedback::Current().ShowCatalogItem(itemId, 1);
}

void LootBoxIAP::Describe(Engine::Fields& fields) {
    ItemIAP::Describe(fields);
    fields("cardAmountText", cardAmountText);
    fields("lootBoxSpriteContainer", lootBoxSpriteContainer);
    fields("rims", rims);
    fields("window", window);
    fields("priceBackgrounds", priceBackgrounds);
}

void LootBoxIAP::ShowTier(Tier tier) {
    // The scale is set outright, not multiplied onto the old one, so showing a tier again does not
    // make the box grow or shrink further.
    lootBoxSpriteContainer->SetLocalScale(Engine::Vec3(GetScaleMultiplier(tier)));

    const auto& palette = ColorCollections::LootBox().GetColorPaletteByRarity(tier);
    window->SetColor(palette.frameColor);
    for (const auto& rim : rims) {
        rim->SetColor(palette.detailColor);
    }
    for (const auto& part : priceBackgrounds) {
        part->SetColor(palette.backgroundColor);
    }
}

void LootBoxIAPInfoPopup::Describe(Engine::Fields& fields) {
    IAPInfoPopup::Describe(fields);
    fields("lootBoxName", lootBoxName);
    fields("lootBoxSprite", lootBoxSprite);
    fields("contents", contents);
    fields("mightContainText", mightContainText);
}

void LootBoxIAPInfoPopup::ShowItem(const std::string& itemId) {
    using namespace ScriptLocalization;
    const LootBoxCatalogItem& box = LootBoxCatalog::Instance().GenerateLootBox(itemId);
    lootBoxName->SetText(box.LocalizedName());
    lootBoxSprite->SetSprite(box.Sprite());
    contents->SetText(Engine::Format(Main::shop_worker_chest_popup_contains_description(), CardCount(box)));
    // The promised variety is read from draw setting 0 alone, so a box needs at least that one,
    // and further settings do not change the text.
    mightContainText->SetText(Engine::Format(Main::shop_worker_chest_popup_minimum_description(),
                                             box.ContainerData().drawSettings.at(0).minVariety));
    const auto& palette = ColorCollections::LootBox().GetColorPaletteByRarity(box.ContainerData().tier);
    SetBackdrop(palette.backgroundColor, palette.glowColor);
}

void LootBoxIAPCategory::Describe(Engine::Fields& fields) {
    IAPCategory::Describe(fields);
    fields("ids", ids);
}

void LootBoxIAPCategory::Setup() {
    // The section is built once. Without this check another call would add every box a second
    // time.
    if (offersContainer->ChildCount() > 0) {
        return;
    }
    for (const std::string& id : ids) {
        CreateEntry<LootBoxIAP>(id, offersContainer)->Setup(id);
    }
}
