/*
 * Ties a UI button to one store product: a click starts the purchase, and the store's answers come
 * back as this button's own events, raised only when Answers() finds the button active and the
 * product id equal. The flag waitingForPurchaseResponse is static, so one pending purchase blocks
 * the clicks of all these buttons until StopWaitingForResponse() clears it. The labels are
 * rewritten when the id or price override changes and at each activation.
 */
#include "store/purchases/KestIAPButton.h"

#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"

ENGINE_REGISTER(KestIAPButton);

void KestIAPButton::SetProductId(std::string id) {
    productId = std::move(id);
    UpdateText();
}

std::string KestIAPButton::ProductName() const {
    return Engine::Localization::Translate("Main/" + productId);
}

void KestIAPButton::SetPriceOverride(std::function<std::string(const StoreProduct&)> makeText) {
    priceOverride = std::move(makeText);
    UpdateText();
}

void KestIAPButton::Describe(Engine::Fields& fields) {
    fields.Optional("productId", productId);
    fields.Optional("titleText", titleText);
    fields.Optional("priceText", priceText);
    fields.Optional("sells", sells);
}

void KestIAPButton::OnCreate() {
    if (!sells) {
        return;
    }
    Get<Engine::Button>()->OnClick.Add(this, &KestIAPButton::StartPurchase);
    IStore& store = Platform::Get<IStore>();
    store.OnButtonPurchase.Add(this, [this](const StoreProduct& product) {
        if (Answers(product)) {
            OnPurchaseComplete.Raise(product);
        }
    });
    store.OnButtonFailure.Add(this, [this](const StoreProduct& product, PurchaseFailure reason) {
        if (Answers(product)) {
            OnPurchaseFailed.Raise(product, reason);
        }
    });
}

void KestIAPButton::StartPurchase() {
    // Set first, because the store may answer, and so clear it, inside the call.
    if (!std::exchange(waitingForPurchaseResponse, true)) {
        Platform::Get<IStore>().StartPurchase(productId);
    }
}

// With no product id the labels keep their present text. A product that the store does not know
// yet gives an empty price, and the override is called only with a real product.
void KestIAPButton::UpdateText() {
    if (productId.empty()) {
        return;
    }
    if (titleText) {
        titleText->SetText(ProductName());
    }
    if (priceText) {
        const StoreProduct* const product = Platform::Get<IStore>().FindProduct(productId);
        priceText->SetText(!product ? "" : priceOverride ? priceOverride(*product) : product->localizedPriceString);
    }
}
