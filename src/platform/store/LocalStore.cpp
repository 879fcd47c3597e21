/*
 * Simulates a store whose paid purchases survive a restart by way of a ledger file. Connect waits
 * for the store, loads the ledger, then the products, and delivers what is still pending. A
 * purchase is paid on a sheet, written to the ledger, and delivered after that; it stays pending
 * until ConfirmPurchase, so an interrupted delivery is repeated at the next connection. Much of
 * the code guards the ledger itself: what cannot be read is moved aside and reported rather than
 * overwritten, and what cannot be opened blocks writing.
 */
#include "platform/store/LocalStore.h"

#include "engine/assets/Asset.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "platform/SimulatedSheet.h"

#include <algorithm>
#include <random>

namespace {

struct Listing {
    void Describe(Engine::Fields& fields) {
        fields("id", id);
        fields("price", price);
        fields("payout", payout);
    }

    std::string id;
    double price = 0;
    // Stays empty for a listing without a payout, which is thus told apart from a payout of 0.
    std::optional<double> payout;
};

std::vector<StoreProduct> ReadProducts() {
    std::vector<StoreProduct> products;
    for (const Listing& listing : Engine::Assets::ReadJson<std::vector<Listing>>("GameData/StoreProducts.json")) {
        StoreProduct& product = products.emplace_back();
        product.id = listing.id;
        product.localizedTitle = Engine::Localization::Translate(listing.id);
        // Two decimals whatever the listing says: 1.5 becomes $1.50.
        product.localizedPriceString = fmt::format("${:.2f}", listing.price);
        product.localizedPrice = listing.price;
        product.isoCurrencyCode = "USD";
        product.payoutQuantity = listing.payout;
    }
    return products;
}

std::filesystem::path LedgerPath() {
    return Engine::Application::DataFolder() / "Store.json";
}

/// Not from the game's own generator: a seeded run must not repeat the ids of the run before it.
std::string NewTransactionId() {
    std::random_device source;
    // Two draws padded to eight hexadecimal digits: 0x1f and 0xabc give SIM-0000001f00000abc.
    return fmt::format("SIM-{:08x}{:08x}", source(), source());
}

/// What stands under the ledger's name, where it fails to be read as a plain file, or is a link that leads nowhere.
std::optional<NotARecord> NotALedger(const std::filesystem::path& path, const std::system_error* failure) {
    // Another kind of system error says nothing about what stands there. Without a system error,
    // as when the text cannot be parsed, the status below decides alone.
    if (failure && !Engine::IsNotPlainFile(*failure)) {
        return std::nullopt;
    }
    std::error_code error;
    // This follows links, so a link to a folder counts as a folder. A link whose target is missing
    // reaches the default case, where the link itself is looked at.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if ((failure && failure->code().value() == ELOOP) || error.value() == ELOOP) {
        return NotARecord::LinkLoop;
    }
    switch (status.type()) {
    case std::filesystem::file_type::regular: return std::nullopt;
    case std::filesystem::file_type::directory: return NotARecord::Folder;
    case std::filesystem::file_type::fifo: return NotARecord::Pipe;
    case std::filesystem::file_type::socket: return NotARecord::Socket;
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return NotARecord::Device;
    default:
        if (std::filesystem::is_symlink(path, error)) {
            return NotARecord::LinkToNothing;
        }
        // Gone since: what a failure to open it said is all that is known.
        return failure ? std::optional(failure->code().value() == EISDIR ? NotARecord::Folder : NotARecord::Device)
                       : std::nullopt;
    }
}

/// What a link says, as it is written in it; nothing for anything else.
std::string LinkText(const std::filesystem::path& path) {
    // With an error code, a path that is no link gives an empty text instead of an exception.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    return error ? std::string() : target.string();
}

std::string ReasonOf(const std::exception& error) {
    // The code's message is the system's reason alone, without the context that what() may add.
    const auto* const failure = dynamic_cast<const std::system_error*>(&error);
    return failure ? failure->code().message() : error.what();
}

bool IsReachable() {
    return Platform::IsWorking("network") && Platform::Condition("store") != "off";
}

} // namespace

void LocalStore::Initialize() {
    // Both routines are stopped before the list is emptied, so that neither goes on beside the new
    // connection.
    connecting.Stop();
    purchasing.Stop();
    products.clear();
    connecting = Engine::Spawn(*this, Connect());
}

const StoreProduct* LocalStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

void LocalStore::StartPurchase(const std::string& productId) {
    // Made before the checks, so that a refused purchase also has an id to report.
    const Transaction transaction{NewTransactionId(), productId};
    if (!IsInitialized() || !IsReachable()) {
        Fail(transaction, PurchaseFailure::StoreUnavailable);
    } else if (!FindProduct(productId)) {
        // An unreachable store is reported ahead of an unknown product, and that ahead of a
        // purchase under way. One purchase runs at a time, whatever the product.
        Fail(transaction, PurchaseFailure::ProductUnavailable);
    } else if (purchasing.IsRunning()) {
        Fail(transaction, PurchaseFailure::PurchaseUnderWay);
    } else {
        purchasing = Engine::Spawn(*this, Purchase(transaction));
    }
}

void LocalStore::KeptRecordTold(const std::string& file) {
    // Forgotten only if it is the file that was told of; a backup made since then remains to be
    // told.
    if (const std::optional<std::filesystem::path> backup = Engine::UntoldBackup(LedgerPath());
        backup && backup->string() == file) {
        Engine::ForgetUntoldBackup(LedgerPath());
    }
}

void LocalStore::ConfirmPurchase(const StoreProduct& product) {
    // Matched by transaction and not by product, because the same product may be pending twice.
    // The list changes at once, while the file follows later.
    std::erase_if(ledger.pending, [&](const Transaction& pending) { return pending.id == product.transactionId; });
    Engine::Spawn(*this, StoreLedger());
}

Engine::Routine LocalStore::Connect() {
    co_await Engine::NextFrame();
    co_await Engine::Until(IsReachable);
    // On failure the product list stays empty and nothing is delivered; another Initialize is
    // needed to try again.
    if (!LoadLedger()) {
        co_return;
    }
    // This also brings up a backup from an earlier run that KeptRecordTold has not acknowledged.
    TellOfKeptLedger();
    products = ReadProducts();
    // Needs the products read above: with an empty list, every pending purchase would count as
    // unknown and be set aside.
    SetUnknownProductsAside();
    // A copy, because a delivery may be confirmed at once.
    for (const Transaction& transaction : std::vector(ledger.pending)) {
        Deliver(transaction);
    }
}

void LocalStore::SetUnknownProductsAside() {
    const std::size_t before = ledger.setAside.size();
    std::erase_if(ledger.pending, [this](const Transaction& transaction) {
        if (FindProduct(transaction.productId)) {
            return false;
        }
        Engine::Log::Warning("The paid purchase {} is of {}, which the store does not sell, so it is set aside in the "
                             "ledger and not delivered",
                             transaction.id, transaction.productId);
        ledger.setAside.push_back(transaction);
        return true;
    });
    // A larger list means that something was moved, so an unchanged ledger is not written.
    if (ledger.setAside.size() > before) {
        Engine::Spawn(*this, StoreLedger());
    }
}

Engine::Routine LocalStore::Purchase(Transaction transaction) {
    if (const std::optional<PurchaseFailure> failure = co_await AskToPay(ProductOf(transaction))) {
        Fail(transaction, *failure);
        co_return;
    }
    // Recorded before delivery: if the game ends between the two, the next Connect finds the
    // purchase in the file and delivers it.
    ledger.pending.push_back(transaction);
    if (co_await StoreLedger()) {
        Deliver(transaction);
    } else {
        // Takes the purchase out of the pending list again and starts another write, since it is
        // about to be reported as failed.
        ConfirmPurchase(ProductOf(transaction));
        Fail(transaction, PurchaseFailure::Unknown);
    }
}

Engine::Task<std::optional<PurchaseFailure>> LocalStore::AskToPay(StoreProduct product) {
    const Engine::Ref<SimulatedSheet> sheet = SimulatedSheet::Show("UI/Platform/PaymentSheet");
    sheet->SetText("Product", Engine::Localization::Translate(product.id));
    sheet->SetText("Price", product.localizedPriceString);
    co_await Engine::Until([sheet] { return sheet && sheet->GivenAnswer() != SimulatedSheet::Answer::None; });
    sheet->Object().Destroy();

    if (sheet->GivenAnswer() == SimulatedSheet::Answer::Dismissed) {
        co_return PurchaseFailure::UserCancelled;
    }
    // Asked again, because the network or the store may have gone while the sheet was open.
    if (!IsReachable()) {
        co_return PurchaseFailure::StoreUnavailable;
    }
    // A condition that names a PurchaseFailure makes the payment fail for that reason; with
    // another one the result is empty, which means paid.
    co_return Engine::ParseEnum<PurchaseFailure>(Platform::Condition("store"));
}

void LocalStore::Deliver(const Transaction& transaction) const {
    // Raising the events does not settle the purchase. The receiver has to call ConfirmPurchase
    // with this product, whose transactionId identifies it.
    const StoreProduct product = ProductOf(transaction);
    Engine::Guard("LocalStore", [&] { OnButtonPurchase.Raise(product); });
    Engine::Guard("LocalStore", [&] { OnPurchaseProcess.Raise(product); });
}

void LocalStore::Fail(const Transaction& transaction, PurchaseFailure reason) const {
    const StoreProduct product = ProductOf(transaction);
    for (const FailureEvent* event : {&OnButtonFailure, &OnPurchaseFail, &OnAnyPurchaseFailed}) {
        Engine::Guard("LocalStore", [&] { event->Raise(product, reason); });
    }
}

StoreProduct LocalStore::ProductOf(const Transaction& transaction) const {
    const StoreProduct* listed = FindProduct(transaction.productId);
    // An unlisted product yields an otherwise blank one with both ids, so that a
    // ProductUnavailable failure still says what was asked for.
    StoreProduct product = listed ? *listed : StoreProduct();
    product.id = transaction.productId;
    product.transactionId = transaction.id;
    return product;
}

bool LocalStore::LoadLedger() {
    // Writes still queued on the worker must land first; otherwise a second Initialize could read
    // an older ledger and deliver a confirmed purchase again.
    Engine::Worker::Drain();
    const std::filesystem::path path = LedgerPath();
    // Set again only after a successful read, so a ledger that is set aside is replaced under its
    // own name and not at the old link's target.
    linkedLedger.reset();
    try {
        const std::optional<std::string> bytes = Engine::Files().Read(path);
        // Nothing could be read, yet the name is in use: a link whose target is missing.
        if (!bytes && Engine::IsNameTaken(path)) {
            SetLedgerAside(NotARecord::LinkToNothing);
            return true;
        }
        ledger = Engine::FromJson<Ledger>(bytes.value_or("{}"), {.isStored = true});
        linkedLedger = Engine::LinkedFile(path);
        isLedgerUnopenable = false;
    } catch (const std::exception& error) {
        // The order of the cases matters: an unopenable ledger is left in place, something that is
        // no plain file is set aside with its cause, and the remaining failures are kept as
        // unreadable.
        if (Engine::IsUnopenable(error)) {
            // What it holds is unknown, and may well be a paid purchase: that is delivered once a start can read it.
            const std::string reason = dynamic_cast<const std::system_error&>(error).code().message();
            Engine::Log::Error("The store's ledger {} cannot be opened, so it is left as it is and no purchase is "
                               "taken: {}",
                               path.string(), reason);
            // Told once until a read succeeds, which clears the flag, so repeated connections do
            // not repeat the message.
            if (!std::exchange(isLedgerUnopenable, true)) {
                Engine::Guard("LocalStore", [&] { OnRecordUnopenable.Raise(path.string(), reason); });
            }
            return false;
        }
        if (const std::optional<NotARecord> cause = NotALedger(path, dynamic_cast<const std::system_error*>(&error))) {
            SetLedgerAside(*cause);
            return true;
        }
        Engine::Log::Warning("The store's ledger could not be read: {}", error.what());
        // Set before the attempt: if the move fails, the flag stays, and StoreLedger tries again
        // before it writes.
        isLedgerToKeep = true;
        notALedger.reset();
        KeepLedger();
    }
    return true;
}

void LocalStore::SetLedgerAside(NotARecord cause) {
    Engine::Log::Warning("The store's ledger {} is no plain file ({}), so it is set aside and a new one begins",
                         LedgerPath().string(), Engine::EnumName(cause));
    isLedgerToKeep = true;
    notALedger = cause;
    KeepLedger();
}

// True means that the ledger's name may be written to. A failed move returns false, and
// StoreLedger then writes nothing.
bool LocalStore::KeepLedger() {
    if (!isLedgerToKeep) {
        return true;
    }
    const std::filesystem::path path = LedgerPath();
    try {
        // If the name has become free meanwhile, there is nothing to keep and the flag is simply
        // cleared.
        if (Engine::IsNameTaken(path)) {
            const std::filesystem::path backup =
                Engine::KeepAside(path, "unreadable", notALedger ? Engine::EnumName(*notALedger) : std::string());
            Engine::Log::Warning("The store's ledger was kept as {}", backup.string());
            TellOfKeptLedger();
        }
        isLedgerToKeep = false;
    } catch (const std::exception& error) {
        Engine::Log::Error("The store's ledger could not be moved, so it is not written over: {}", error.what());
        // An unreadable plain file that cannot be moved is just logged. The event is for things
        // that are no plain file, comes once, and has no backup to name.
        if (notALedger && !std::exchange(isUnmovableTold, true)) {
            const SetAsideRecord told{
                .file = path.string(), .cause = *notALedger, .leadsTo = LinkText(path), .failure = ReasonOf(error)};
            Engine::Guard("LocalStore", [&] { OnRecordSetAside.Raise(told); });
        }
    }
    return !isLedgerToKeep;
}

void LocalStore::TellOfKeptLedger() {
    const std::filesystem::path path = LedgerPath();
    const std::optional<std::filesystem::path> backup = Engine::UntoldBackup(path);
    // KeepLedger and Connect both come here, so the last backup told is remembered and not
    // announced twice by this store.
    if (!backup || backup->string() == toldBackup) {
        return;
    }
    toldBackup = backup->string();
    // The cause was handed to KeepAside as a name. An unreadable plain file has an empty one,
    // which does not parse and leads to OnRecordKept.
    if (const std::optional<NotARecord> cause = Engine::ParseEnum<NotARecord>(Engine::UntoldCause(path))) {
        // The link itself was moved, so its text is read from the backup.
        const SetAsideRecord told{
            .file = path.string(), .cause = *cause, .leadsTo = LinkText(*backup), .backup = toldBackup};
        Engine::Guard("LocalStore", [&] { OnRecordSetAside.Raise(told); });
    } else {
        Engine::Guard("LocalStore", [&] { OnRecordKept.Raise(toldBackup); });
    }
}

std::filesystem::path LocalStore::WrittenLedger() {
    const std::filesystem::path path = LedgerPath();
    // No link was followed when the ledger was read, so it is written under its own name.
    if (!linkedLedger) {
        return path;
    }
    // As the save: once the link leads elsewhere, or is gone, what the ledger holds goes on to the file it came from,
    // which alone knows which purchases were delivered.
    if (Engine::LeadsTo(path) != *linkedLedger && !std::exchange(isLinkChangeTold, true)) {
        Engine::Log::Warning("{} no longer leads to {}, where the store's ledger was read from and goes on being "
                             "written",
                             path.string(), linkedLedger->string());
        Engine::Guard("LocalStore", [&] { OnRecordLinkLeadsElsewhere.Raise(path.string(), linkedLedger->string()); });
    }
    return *linkedLedger;
}

Engine::Task<bool> LocalStore::StoreLedger() {
    // Tries a failed move again with each write, so storing resumes once the old ledger can be
    // moved.
    if (isLedgerUnopenable || !KeepLedger()) {
        co_return false;
    }
    // Path and text are made before the worker starts, so later changes to the ledger cannot reach
    // a write under way. Purchase delivers only when this gives true.
    co_return co_await Engine::Worker::Run([path = WrittenLedger(), json = Engine::ToJson(ledger)] {
        try {
            Engine::Files().WriteAtomically(path, json);
            return true;
        } catch (const std::system_error& error) {
            Engine::Log::Warning("The store's ledger could not be written: {}", error.what());
            return false;
        }
    });
}

void LocalStore::Transaction::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("productId", productId);
}

// Pending holds purchases that are paid but not confirmed, and Connect delivers them. Those in
// setAside are paid too, but are just kept on file.
void LocalStore::Ledger::Describe(Engine::Fields& fields) {
    fields("pending", pending);
    fields("setAside", setAside);
}
