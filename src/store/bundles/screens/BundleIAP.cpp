/*
 * Shows a single bundle offer in the shop with its contents, price and value. The section takes
 * the first active offer from the player's bundle manager and passes it to its entry, which
 * spreads the contents over its slots. Visibility travels back through events: when the entry is
 * evaluated or its purchase completes, the section works out anew whether to show itself.
 */
#include "store/bundles/screens/BundleIAP.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "production/wallets/Currency.h"
#include "store/bundles/BundleManager.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/purchases/IAPUtils.h"
#include "store/purchases/KestIAPButton.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(BundleItemContainer);
ENGINE_REGISTER(BundleIAP);
ENGINE_REGISTER(BundleIAPCategory);

namespace {

/// In hard currency.
float WorthOf(const BundleDefinition& bundle) {
    // Items that are neither super workers nor priced in hard currency add nothing. Three items at
    // 50 each and a currencyAmount of 200 make 50 * 3 + 200 = 350.
    float worth = 0;
    for (const auto& [id, amount] : bundle.items) {
        const CatalogItem& item = CatalogDatabase::Instance().GetCatalogItem(id);
        // Tested before the price, so a super worker gets its own valuation whatever its catalog
        // price is.
        if (item.itemClass == ItemClasses::SuperWorker) {
            worth += IAPUtils::GetSuperWorkerValue(amount);
        } else if (item.Price().Type() == CurrencyType::Hard) {
            worth += static_cast<float>(item.Price().IntValue() * amount);
        }
    }
    return worth + static_cast<float>(bundle.currencyAmount);
}

} // namespace

void BundleItemContainer::SetupItem(std::string_view itemId, int quantity) {
    const CatalogItem& item = CatalogDatabase::Instance().GetCatalogItem(itemId);
    const bool isLeader = item.itemClass == ItemClasses::SuperWorker;
    if (isLeader) {
        workerPortrait->SetSprite(item.Sprite());
    } else {
        ItemSpriteContainerManager::Current().SetItemSprite(item, *itemPortraitContainer);
    }
    // Only the portrait in use was set above. The other may still hold the picture of an earlier
    // bundle, and is hidden here.
    ShowAsLeader(isLeader);
    itemName->SetText(item.LocalizedName());
    quantityText->SetText(fmt::format("x{}", quantity));
}

void BundleItemContainer::SetupCurrency(int quantity) {
    ItemSpriteContainerManager::Current().SetCurrencySprite({quantity, CurrencyType::Hard}, *itemPortraitContainer);
    // The slot may have shown a super worker before, which leaves the item portrait hidden.
    ShowAsLeader(false);
    const std::string amount = NumberFormatter::ToSpacedThousandString(quantity);
    itemName->SetText(
        fmt::format("{} {}", amount, ScriptLocalization::Main::shop_screen_star_credits_category_title()));
    quantityText->SetText("+" + amount);
}

void BundleItemContainer::Describe(Engine::Fields& fields) {
    fields("itemName", itemName);
    fields("quantityText", quantityText);
    fields("itemPortraitContainer", itemPortraitContainer);
    fields("workerPortraitContainer", workerPortraitContainer);
    fields("workerPortrait", workerPortrait);
    // A slot may lack the plus sign, which is why SetActive tests for it.
    fields.Optional("plusIcon", plusIcon);
}

void BundleItemContainer::SetActive(bool active) {
    // The qualified name matters: without it the method would call itself endlessly.
    Component::SetActive(active);
    if (plusIcon) {
        plusIcon->SetActive(active);
    }
}

void BundleItemContainer::ShowAsLeader(bool isLeader) {
    workerPortraitContainer->SetActive(isLeader);
    itemPortraitContainer->SetActive(!isLeader);
}

void BundleIAP::Setup(const BundleInstance& instance, IAPSource source) {
    const BundleDefinition& bundle = instance.bundle;
    SetIAPSource(source);
    IAPButton()->SetProductId(bundle.bundleId);
    IAPButton()->SetPriceOverride([](const StoreProduct& product) {
        return Engine::Format(ScriptLocalization::Main::shop_purchase(), product.localizedPriceString);
    });
    FillContents(bundle);
    picture->SetSprite(IAPSpriteDatabase::Instance().GetProductSprite(bundle.bundleId));
    valueTag->SetText(fmt::format("{}x", ValueMultiplierOf(WorthOf(bundle))));
    EvaluateVisibility();
}

bool BundleIAP::ShouldBeVisible() const {
    const PlayerBundleManager& bundles = BundleManager::PlayerBundleManager();
    // The offers are only tested for being empty. Which bundle this entry shows is not compared
    // with them.
    return Product() && !bundles.HasConsumedBundle(Id()) && !bundles.ActiveSingleOfferBundles().empty();
}

void BundleIAP::HandlePurchaseComplete(const StoreProduct& product) {
    BasePurchasable::HandlePurchaseComplete(product);
    OnBundleConsumed.Raise();
}

void BundleIAP::EvaluateVisibility() {
    // The section's listener asks ShouldBeVisible and does not call this method, so raising the
    // event here starts no loop.
    OnBundleDisabled.Raise();
    BasePurchasable::EvaluateVisibility();
}

void BundleIAP::Describe(Engine::Fields& fields) {
    fields("valueTag", valueTag);
    fields("picture", picture);
}

void BundleIAP::FillContents(const BundleDefinition& bundle) {
    // Slots that a smaller bundle switched off earlier must be found again, hence the inactive
    // ones are included.
    const auto slots = GetAllInChildren<BundleItemContainer>(Engine::Search::IncludeInactive);
    for (std::size_t index = 0; index < MAX_BUNDLE_CONTENTS; ++index) {
        // The entry needs at least MAX_BUNDLE_CONTENTS slots among its children, as at throws
        // std::out_of_range for a missing one.
        BundleItemContainer& slot = *slots.at(index);
        const bool holdsItem = index < bundle.items.size();
        // The currency takes the slot right after the last item. Two items and 100 of currency
        // fill slots 0 to 2, and slot 3 is switched off. Four items leave no slot for the
        // currency.
        const bool holdsCurrency = index == bundle.items.size() && bundle.currencyAmount > 0;
        if (holdsItem) {
            slot.SetupItem(bundle.items[index].id, bundle.items[index].amount);
        } else if (holdsCurrency) {
            slot.SetupCurrency(bundle.currencyAmount);
        }
        slot.SetActive(holdsItem || holdsCurrency);
    }
}

void BundleIAPCategory::OnCreate() {
    // The entry is found even while inactive, a state in which Setup leaves it when there is no
    // offer.
    entry = GetInChildren<BundleIAP>(Engine::Search::IncludeInactive);
    entry->OnBundleConsumed.Add(this, &BundleIAPCategory::EvaluateVisibility);
    entry->OnBundleDisabled.Add(this, &BundleIAPCategory::EvaluateVisibility);
}

void BundleIAPCategory::Setup() {
    if (!AwaitStore()) {
        return;
    }
    const auto& offers = BundleManager::PlayerBundleManager().ActiveSingleOfferBundles();
    if (!offers.empty()) {
        entry->Setup(offers.front(), IAPSource::Shop);
    }
    // Placed after the entry's Setup, which evaluates visibility itself, so that this setting is
    // the one that lasts.
    entry->SetActive(!offers.empty());
    // Needed for the case without offers, in which the entry's Setup is skipped and so raises no
    // event to update the section.
    EvaluateVisibility();
}

void BundleIAPCategory::EvaluateVisibility() {
    SetActive(entry->ShouldBeVisible() && ShouldBeEnabled());
}
