/*
 * Keeps the saved purchase history, looking transactions up by id from the front. A granted
 * transaction is noted either in its own record or, if it has none, in a separate list.
 */
#include "store/purchases/IAPPersistence.h"

#include "platform/StoreProduct.h"

#include <algorithm>

IAPPurchaseHistory& IAPPersistence::AddPurchase(const StoreProduct& product, IAPSource source) {
    model.purchaseHistory.push_back({product.transactionId, product.id, Engine::EnumName(source), ""});
    return model.purchaseHistory.back();
}

IAPPurchaseHistory* IAPPersistence::FindPurchase(std::string_view transactionId) {
    const auto found = std::ranges::find(model.purchaseHistory, transactionId, &IAPPurchaseHistory::transactionId);
    // The pointer leads into the vector, so adding or removing a record can invalidate it.
    return found == model.purchaseHistory.end() ? nullptr : &*found;
}

// Only the first match goes, and an unknown id changes nothing.
void IAPPersistence::RemovePurchase(std::string_view transactionId) {
    const auto found = std::ranges::find(model.purchaseHistory, transactionId, &IAPPurchaseHistory::transactionId);
    if (found != model.purchaseHistory.end()) {
        model.purchaseHistory.erase(found);
    }
}

bool IAPPersistence::WasGranted(std::string_view transactionId) {
    const IAPPurchaseHistory* const record = FindPurchase(transactionId);
    // A record alone decides if there is one; the separate list is not asked then.
    return record ? record->result == IAPPurchaseHistory::SUCCESS
                  : std::ranges::find(model.grantedUnrecorded, transactionId) != model.grantedUnrecorded.end();
}

void IAPPersistence::SetGranted(std::string_view transactionId) {
    if (IAPPurchaseHistory* const record = FindPurchase(transactionId)) {
        record->result = IAPPurchaseHistory::SUCCESS;
    } else {
        // Duplicates are not checked for here; IAPFulfillment asks WasGranted first.
        model.grantedUnrecorded.emplace_back(transactionId);
    }
}
