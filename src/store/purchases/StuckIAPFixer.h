#pragma once

#include "engine/scene/Component.h"
#include "store/purchases/IPurchasable.h"

/// An aid for hunting purchases that arrive outside the normal flow: put it into a scene, and it logs each one that
/// the store answers while that scene is loaded.
class StuckIAPFixer final : public Engine::Component, public IPurchasable {
public:
    void HandlePurchaseComplete(const StoreProduct& product) override;
    void HandlePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

private:
    void OnCreate() override;
};
