/*
 * Builds the shop's section of hard currency packages and fills each entry in it. The section
 * creates one entry per listed product id, tells it which badge it may wear, and then sets up the
 * piggy bank. An entry reads its product through its purchase button, so the button must be given
 * the id before the product is looked up.
 */
#include "store/shop/entries/HardCurrencyIAP.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "store/piggybank/screens/PiggyBankIAP.h"
#include "store/purchases/KestIAPButton.h"
#include "store/purchases/ProductIds.h"

ENGINE_REGISTER(HardCurrencyIAP);
ENGINE_REGISTER(HardCurrencyIAPCategory);

void HardCurrencyIAP::Setup(const std::string& productId, IAPSource source, bool isBestValue, bool isMostPopular) {
    SetIAPSource(source);
    IAPButton()->SetProductId(productId);
    // Without a product there is no payout to show, so the entry hides itself and skips the rest
    // of its setup.
    if (!Product()) {
        SetActive(false);
        return;
    }
    effectText->SetText("+" +
                        NumberFormatter::ToSpacedThousandString(Engine::ToInt(Product()->payoutQuantity.value())));
    hardCurrencyPortrait->SetSprite(IAPSpriteDatabase::Instance().GetProductSprite(productId));
    SetupValueTag(isBestValue, isMostPopular);
    EvaluateVisibility();
}

void HardCurrencyIAP::Describe(Engine::Fields& fields) {
    fields("effectText", effectText);
    fields("hardCurrencyPortrait", hardCurrencyPortrait);
    fields("valueTag", valueTag);
    fields("valueTagText", valueTagText);
}

void HardCurrencyIAP::SetupValueTag(bool isBestValue, bool isMostPopular) {
    // Best value wins if both flags are set. With neither, the text set here stays out of sight,
    // as the tag is hidden.
    valueTagText->SetTerm(isBestValue ? "Main/shop_best_value" : "Main/shop_most_popular");
    valueTag->SetActive(isBestValue || isMostPopular);
}

void HardCurrencyIAPCategory::Describe(Engine::Fields& fields) {
    IAPCategory::Describe(fields);
    fields("IAPContainer", iapContainer);
    fields("piggyBank", piggyBank);
    fields("ids", ids);
}

void HardCurrencyIAPCategory::Setup() {
    // Entries already in the container would be doubled by a second run. While the store is not
    // ready the container stays empty, so a later call can still fill it.
    if (iapContainer->ChildCount() > 0 || !AwaitStore()) {
        return;
    }
    for (const std::string& id : ids) {
        // The entry is named after the last part of the id: "a.b.c" gives "c". An id without a dot
        // is used whole, because npos + 1 wraps to 0.
        const auto entry = CreateEntry<HardCurrencyIAP>(id.substr(id.rfind('.') + 1), iapContainer);
        entry->Setup(id, IAPSource::Shop, id == ProductIds::BestValuePackage, id == ProductIds::MostPopularPackage);
    }
    piggyBank->Setup(IAPSource::Shop);
}
