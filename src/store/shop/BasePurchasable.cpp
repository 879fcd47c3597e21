/*
 * Links a shop entry to the KestIAPButton on the same object, which supplies the product id and
 * starts the purchase. Successes arrive through that button, already filtered to this product,
 * while failures are taken straight from the store. Both are noted in the player's purchase
 * history under the entry's source and then passed on as events with the entry's id.
 */
#include "store/shop/BasePurchasable.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "platform/Platform.h"
#include "production/Player.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/purchases/IAPManager.h"
#include "store/purchases/IAPPersistence.h"
#include "store/purchases/IAPUtils.h"
#include "store/purchases/KestIAPButton.h"
#include "ui/audio/SoundEffectsManager.h"

std::string BasePurchasable::Id() const {
    return IAPButton()->ProductId();
}

const StoreProduct* BasePurchasable::Product() const {
    return IAPManager::GetProduct(Id());
}

Engine::Ref<KestIAPButton> BasePurchasable::IAPButton() const {
    return Get<KestIAPButton>();
}

void BasePurchasable::HandlePurchaseComplete(const StoreProduct& product) {
    GameSession::Current()->Player().IAPPersistence().AddPurchase(product, source);
    OnPurchaseComplete.Raise(Id());
}

void BasePurchasable::HandlePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    // A cancelled purchase leaves no record in the history, but OnPurchaseFailed is still raised
    // for it.
    if (reason != PurchaseFailure::UserCancelled) {
        GameSession::Current()->Player().IAPPersistence().AddPurchase(product, source).result =
            Engine::EnumName(reason);
    }
    OnPurchaseFailed.Raise(Id());
}

void BasePurchasable::OnCreate() {
    ShopEntry::OnCreate();
    IAPButton()->OnPurchaseComplete.Add(this, &BasePurchasable::HandlePurchaseComplete);
    Platform::Get<IStore>().OnAnyPurchaseFailed.Add(this, &BasePurchasable::HandlePurchaseFailed);
}

// KestIAPButton starts the purchase from its own listener on the same button. The connection test
// here governs only the sound, the analytics and OnIAPClick.
void BasePurchasable::OnClick() {
    if (ApplicationSession::ConnectionVerifier().HasConnection()) {
        PlaySound(&SoundEffectsManager::ShowPopup);
        AnalyticsManager::ShopItemClick(Id());
        OnIAPClick.Raise(Id());
    }
}

int BasePurchasable::ValueMultiplierOf(float worth) const {
    const StoreProduct* const product = Product();
    // A product that the store does not know counts as having a price of 0.
    return IAPUtils::GetValueTagMultiplier(worth, product ? static_cast<float>(product->localizedPrice) : 0);
}
