#pragma once

#include "platform/store/Store.h"

/// Hears how a real-money purchase ended. It grants nothing: fulfilment does.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual void HandlePurchaseComplete(const StoreProduct& product) = 0;
    virtual void HandlePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};
