#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "platform/StoreProduct.h"

enum class PurchaseFailure {
    UserCancelled,
    StoreUnavailable,
    ProductUnavailable,
    PurchaseUnderWay,
    PaymentDeclined,
    Unknown
};

inline Engine::EnumTable<PurchaseFailure> NamesOf(PurchaseFailure) {
    using enum PurchaseFailure;
    return {{UserCancelled, "UserCancelled"},           {StoreUnavailable, "StoreUnavailable"},
            {ProductUnavailable, "ProductUnavailable"}, {PurchaseUnderWay, "PurchaseUnderWay"},
            {PaymentDeclined, "PaymentDeclined"},       {Unknown, "Unknown"}};
}

/// What stands under the name of this device's record of paid purchases in place of a plain file.
enum class NotARecord { Folder, Pipe, Device, Socket, LinkLoop, LinkToNothing };

inline Engine::EnumTable<NotARecord> NamesOf(NotARecord) {
    using enum NotARecord;
    return {{Folder, "Folder"}, {Pipe, "Pipe"},         {Device, "Device"},
            {Socket, "Socket"}, {LinkLoop, "LinkLoop"}, {LinkToNothing, "LinkToNothing"}};
}

/// The record of paid purchases was no plain file, and is set aside.
struct SetAsideRecord {
    /// The record's own name.
    std::string file;
    NotARecord cause = NotARecord::Folder;
    /// Where a link led, as it is written in it.
    std::string leadsTo;
    /// Where it was kept. Empty when it could not be moved, for the reason given.
    std::string backup;
    std::string failure;
};

/// The platform's store, which takes real money. It keeps a paid purchase until the game confirms it, and delivers it
/// again at every start until then. All events come on the main thread.
class IStore {
public:
    using PurchaseEvent = Engine::Event<const StoreProduct&>;
    using FailureEvent = Engine::Event<const StoreProduct&, PurchaseFailure>;

    /// A purchase goes to the product buttons first, and then to whoever grants it.
    PurchaseEvent OnButtonPurchase;
    PurchaseEvent OnPurchaseProcess;
    /// A failure goes to the product buttons, then to whoever grants purchases, and then to anyone else.
    FailureEvent OnButtonFailure;
    FailureEvent OnPurchaseFail;
    FailureEvent OnAnyPurchaseFailed;
    /// This device's record of paid purchases could not be read, and is kept untouched under this name: a purchase
    /// that waited in it is not delivered.
    /// Until KeptRecordTold(), each start raises it again.
    Engine::Event<const std::string&> OnRecordKept;
    /// This device's record of paid purchases is there, but cannot be opened or read, with the file and the cause. It
    /// is left as it is, and no purchase is taken until a later start reads it and delivers what waited in it.
    Engine::Event<const std::string&, const std::string&> OnRecordUnopenable;
    /// This device's record of paid purchases was no plain file. Kept, a new record begins, and until KeptRecordTold()
    /// each start raises it again; while it cannot be moved, no purchase is taken.
    Engine::Event<const SetAsideRecord&> OnRecordSetAside;
    /// The record was read through a link, which leads elsewhere since, with the link and the file that it was read
    /// from: that file alone is written. Raised once in a run.
    Engine::Event<const std::string&, const std::string&> OnRecordLinkLeadsElsewhere;

    virtual ~IStore() = default;

    /// Returns at once, and keeps trying until the store answers.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Null for an unknown id, and for any before the store is initialised.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

    /// Ends in one purchase or one failure, perhaps inside this call.
    virtual void StartPurchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const StoreProduct& product) = 0;
    /// The player has read where the record was kept.
    virtual void KeptRecordTold(const std::string& file) = 0;
};
