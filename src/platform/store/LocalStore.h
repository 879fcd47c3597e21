#pragma once

#include "engine/core/Task.h"
#include "platform/store/Store.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {
class Fields;
}

/// Sells the products of GameData/StoreProducts.json through a simulated payment sheet; no money moves. A purchase is
/// charged at the moment when it reaches the ledger, Store.json in the data folder. A ledger whose contents cannot be
/// read is kept aside, as an unreadable save is, and never written over; so is anything under its name that is no plain
/// file, or no link to one. One that cannot be opened at all is left as it is, and the store takes no purchase in that
/// run. A ledger read through a link to a plain file is written there, and the link kept.
/// It obeys the conditions "network" and "store", which can also name the failure that every payment then ends in.
class LocalStore final : public IStore, public Engine::Tracked {
public:
    void Initialize() override;
    bool IsInitialized() const override { return !products.empty(); }
    const StoreProduct* FindProduct(std::string_view id) const override;
    void StartPurchase(const std::string& productId) override;
    void ConfirmPurchase(const StoreProduct& product) override;
    void KeptRecordTold(const std::string& file) override;

    /// Charged, and not confirmed yet.
    std::size_t PendingCount() const { return ledger.pending.size(); }

private:
    struct Transaction {
        void Describe(Engine::Fields& fields);

        std::string id;
        std::string productId;
    };

    struct Ledger {
        void Describe(Engine::Fields& fields);

        std::vector<Transaction> pending;
        /// Paid, but of products that the store no longer sells: kept, and never delivered.
        std::vector<Transaction> setAside;
    };

    Engine::Routine Connect();
    Engine::Routine Purchase(Transaction transaction);
    /// Nothing when the player has agreed to pay and the payment goes through.
    Engine::Task<std::optional<PurchaseFailure>> AskToPay(StoreProduct product);
    void Deliver(const Transaction& transaction) const;
    void Fail(const Transaction& transaction, PurchaseFailure reason) const;
    StoreProduct ProductOf(const Transaction& transaction) const;

    /// False when the ledger is there but cannot be opened or read.
    bool LoadLedger();
    /// Moves what is under the ledger's name, no plain file, out of the way before the next write.
    void SetLedgerAside(NotARecord cause);
    /// Moves an unreadable ledger to a backup name, and says whether its own name is free.
    bool KeepLedger();
    /// Raises OnRecordKept, or OnRecordSetAside, for a kept ledger that the player has not been told of, in this run or
    /// an earlier one.
    void TellOfKeptLedger();
    /// The file that a write of the ledger replaces.
    std::filesystem::path WrittenLedger();
    void SetUnknownProductsAside();
    /// Starts writing at once. The task says whether that worked.
    Engine::Task<bool> StoreLedger();

    std::vector<StoreProduct> products;
    Ledger ledger;
    /// The file of the ledger could not be read, and is to be moved before it is written.
    bool isLedgerToKeep = false;
    /// Why, when it was no plain file.
    std::optional<NotARecord> notALedger;
    /// This run has told that it cannot be moved.
    bool isUnmovableTold = false;
    /// The plain file that the ledger was read from through a link; every write goes there.
    std::optional<std::filesystem::path> linkedLedger;
    /// This run has told that the link leads elsewhere since.
    bool isLinkChangeTold = false;
    /// The file of the ledger is there but could not be opened, so nothing may be written over it.
    bool isLedgerUnopenable = false;
    /// The backup that this run has told of.
    std::string toldBackup;
    Engine::RoutineHandle connecting;
    Engine::RoutineHandle purchasing;
};
