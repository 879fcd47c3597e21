/*
 * Listens to the store from creation on and writes each processed or failed purchase to the log at
 * error level. It only reports: nothing here grants or confirms a purchase, or touches the
 * player's data.
 */
#include "store/purchases/StuckIAPFixer.h"

#include "platform/Platform.h"

ENGINE_REGISTER(StuckIAPFixer);

void StuckIAPFixer::HandlePurchaseComplete(const StoreProduct& product) {
    Engine::Log::Error("Pending purchase: {}", product.id);
}

void StuckIAPFixer::HandlePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    Engine::Log::Error("Pending purchase failed: {} reason: {}", product.id, Engine::EnumName(reason));
}

void StuckIAPFixer::OnCreate() {
    IStore& store = Platform::Get<IStore>();
    store.OnPurchaseProcess.Add(this, &StuckIAPFixer::HandlePurchaseComplete);
    store.OnAnyPurchaseFailed.Add(this, &StuckIAPFixer::HandlePurchaseFailed);
}
