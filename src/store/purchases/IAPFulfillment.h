#pragma once

#include "engine/core/Task.h"
#include "platform/store/Store.h"

#include <queue>

class GameSession;

/// Grants every real-money purchase exactly once. A purchase waits here until the online services have started and a
/// game is running. It is confirmed to the store only when a save that records it is on disk, so whatever is lost in a
/// crash is delivered again, and whatever is delivered again but already saved is only confirmed.
class IAPFulfillment final : public Engine::Tracked {
public:
    /// Starts the store. Call it before the online services start.
    void Initialize();

private:
    void ProcessPurchase(const StoreProduct& product);
    /// Whatever the result is, purchases need not wait for it any longer.
    void OnDependenciesResult() { dependenciesReady = true; }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason);

    bool CanFulfil() const;
    Engine::Routine FulfilPendingPurchases();
    void Fulfil(const StoreProduct& product);
    Engine::Routine ConfirmOnceSaved(StoreProduct product);
    /// A paid purchase may have been lost with the store's record, and the player is the one to take it up.
    Engine::Routine TellOfKeptRecord(std::string file);
    /// Until it can be read, nothing that waits in it is delivered, and the store takes no purchase.
    Engine::Routine TellOfUnopenableRecord(std::string file, std::string reason);
    /// What stood in the record's place, and where it went, or why it could not be moved.
    Engine::Routine TellOfSetAsideRecord(SetAsideRecord record);
    /// Purchases go on being recorded in the file that the record was read from.
    Engine::Routine TellOfMovedRecordLink(std::string link, std::string file);

    std::queue<StoreProduct> pendingPurchases;
    Engine::RoutineHandle fulfilling;
    bool dependenciesReady = false;
    /// None until a session is fully built, and again from the start of a reload.
    Engine::Ref<GameSession> session;
};
