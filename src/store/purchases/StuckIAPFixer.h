#pragma once

#include "engine/scene/Component.h"
#include "store/purchases/IPurchasable.h"

/// An aid for hunting purchases that arrive outside the normal flow: it logs each one that the store answers while its
/// scene is loaded. The loading scene holds one, for the purchases that an earlier run left unconfirmed.
class StuckIAPFixer final : public Engine::Component, public IPurchasable {
public:
    void HandlePurchaseComplete(const StoreProduct& product) override;
    void HandlePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

private:
    void OnCreate() override;
};
