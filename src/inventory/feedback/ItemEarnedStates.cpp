/*
 * Fills the earned-item popup for each kind of prize. Each Show() sets a picture, then builds a
 * line of text and hands it to Announce(), which adds a prefix and colours the prize. The icon
 * states take their picture from ItemSpriteContainerManager, while the package and leader states
 * set sprites on images of their own. Overrides of Describe() call the base first, so that the
 * shared label stays among their fields.
 */
#include "inventory/feedback/ItemEarnedStates.h"

#include "boosts/IncomeBoostManager.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "inventory/catalog/CatalogItem.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "platform/StoreProduct.h"
#include "production/wallets/Currency.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(ItemEarnedCatalogItem);
ENGINE_REGISTER(ItemEarnedCurrency);
ENGINE_REGISTER(ItemEarnedMultiplier);
ENGINE_REGISTER(ItemEarnedIAPPackage);
ENGINE_REGISTER(ItemEarnedSuperWorker);

namespace Terms = ScriptLocalization::Main;

void ItemEarnedState::Describe(Engine::Fields& fields) {
    fields("itemName", itemName);
}

void ItemEarnedState::Announce(std::string prize) {
    Announce(Terms::crate_open_summary(), std::move(prize));
}

void ItemEarnedState::Announce(const std::string& prefix, std::string prize) {
    // A line break inside a name becomes a space, so the prize stays on one line. The prefix is
    // left as it is.
    std::ranges::replace(prize, '\n', ' ');
    // The format brings its own leading space and closing exclamation mark: "You got" and "x2
    // Chest" give "You got x2 Chest!", with the prize in yellow.
    itemName->SetText(prefix + Engine::Format(YELLOW_STRING, prize));
}

void ItemEarnedIconState::Describe(Engine::Fields& fields) {
    ItemEarnedState::Describe(fields);
    fields("itemSpriteContainer", itemSpriteContainer);
}

void ItemEarnedCatalogItem::Show(const CatalogItem& item, int count) {
    ItemSpriteContainerManager::Current().SetItemSprite(item, *itemSpriteContainer);
    // A single item shows no amount, while a count of 3 puts "x3 " before the name.
    const std::string amount = count == 1 ? "" : Engine::Format("x{0} ", count);
    // Only an income boost has a further word after its name.
    const std::string kind = item.itemClass == ItemClasses::IncomeBoost ? " " + Terms::boost_item_battery() : "";
    Announce(amount + item.LocalizedName() + kind);
}

void ItemEarnedCurrency::Show(const Currency& currency) {
    ItemSpriteContainerManager::Current().SetCurrencySprite(currency, *itemSpriteContainer);
    Announce(Engine::Format("+{0} {1}", currency.ToFormattedString(), currency.LocalizedName()));
}

void ItemEarnedMultiplier::Show(std::string_view multiplierId, float multiplier) {
    // The icon reads what the text announces, not the sum of the boosts of its kind that are running.
    ItemSpriteContainerManager& icons = ItemSpriteContainerManager::Current();
    icons.SetContainerSprite(icons.GetIncomeBoostSprite(multiplierId, multiplier), *itemSpriteContainer);
    // This prefix takes the place of the usual one, and the multiplier is the part in yellow.
    Announce(Terms::main_ui_production(), MultiplierText(multiplier));
}

void ItemEarnedIAPPackage::Describe(Engine::Fields& fields) {
    ItemEarnedState::Describe(fields);
    fields("itemBigIcon", itemBigIcon);
}

void ItemEarnedIAPPackage::Show(const StoreProduct& product) {
    itemBigIcon->SetSprite(IAPSpriteDatabase::Instance().GetProductSprite(product.id));
    // A product without a payout quantity is announced as "+0".
    Announce(Engine::Format("+{0} {1}",
                            NumberFormatter::ToSpacedThousandString(Engine::ToInt(product.payoutQuantity.value_or(0))),
                            Terms::shop_screen_star_credits_category_title()));
}

void ItemEarnedSuperWorker::Describe(Engine::Fields& fields) {
    ItemEarnedState::Describe(fields);
    fields("superWorkerPortrait", superWorkerPortrait);
    fields("superWorkerBoxContainer", superWorkerBoxContainer);
    fields("superWorkerBoxPortrait", superWorkerBoxPortrait);
}

void ItemEarnedSuperWorker::Show(const CatalogItem& worker, int count, bool showBackgroundBox) {
    // Only the portrait that goes with the chosen layout gets the sprite; the other keeps what it
    // had.
    SetBoxed(showBackgroundBox);
    (showBackgroundBox ? superWorkerBoxPortrait : superWorkerPortrait)->SetSprite(worker.Sprite());
    Announce(Engine::Format("{0} x{1}", worker.LocalizedName(), count));
}

void ItemEarnedSuperWorker::Show(const RewardMap& superWorkers) {
    // An earlier call may have left the box showing, so it is switched off explicitly.
    SetBoxed(false);
    superWorkerPortrait->SetSprite(SuperWorkerPortraitDatabase::Instance().BundleIcon());
    // Adds up the cards of all leaders: counts of 2 and 3 are announced as "x5".
    const int cards =
        std::transform_reduce(superWorkers.begin(), superWorkers.end(), 0, std::plus(), std::mem_fn(&ItemCount::count));
    Announce(Engine::Format(Terms::leader_cards_amount(), Engine::Format("x{0}", cards)));
}

// The box and the plain portrait exclude each other, so both are set at each call.
void ItemEarnedSuperWorker::SetBoxed(bool boxed) {
    superWorkerBoxContainer->SetActive(boxed);
    superWorkerPortrait->SetActive(!boxed);
}
