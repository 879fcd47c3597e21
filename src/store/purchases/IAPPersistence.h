#pragma once

#include "store/purchases/IAPModel.h"

struct StoreProduct;

/// The player's history of real-money purchases.
class IAPPersistence {
public:
    explicit IAPPersistence(IAPModel& savedModel) : model(savedModel) {}

    const std::vector<IAPPurchaseHistory>& PurchaseHistory() const { return model.purchaseHistory; }

    /// Records the product's current transaction, as yet without a result. Records move when another is added.
    IAPPurchaseHistory& AddPurchase(const StoreProduct& product, IAPSource source);
    /// The transaction's first record, or null.
    IAPPurchaseHistory* FindPurchase(std::string_view transactionId);
    void RemovePurchase(std::string_view transactionId);

    bool WasGranted(std::string_view transactionId);
    /// Marks the transaction's record a success, or remembers a transaction that has none.
    void SetGranted(std::string_view transactionId);

private:
    IAPModel& model;
};
