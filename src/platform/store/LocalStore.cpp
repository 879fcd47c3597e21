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
    std::optional<double> payout;
};

std::vector<StoreProduct> ReadProducts() {
    std::vector<StoreProduct> products;
    for (const Listing& listing : Engine::Assets::ReadJson<std::vector<Listing>>("GameData/StoreProducts.json")) {
        StoreProduct& product = products.emplace_back();
        product.id = listing.id;
        product.localizedTitle = Engine::Localization::Translate(listing.id);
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
    return fmt::format("SIM-{:08x}{:08x}", source(), source());
}

bool IsReachable() {
    return Platform::IsWorking("network") && Platform::Condition("store") != "off";
}

} // namespace

void LocalStore::Initialize() {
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
    const Transaction transaction{NewTransactionId(), productId};
    if (!IsInitialized() || !IsReachable()) {
        Fail(transaction, PurchaseFailure::StoreUnavailable);
    } else if (!FindProduct(productId)) {
        Fail(transaction, PurchaseFailure::ProductUnavailable);
    } else if (purchasing.IsRunning()) {
        Fail(transaction, PurchaseFailure::PurchaseUnderWay);
    } else {
        purchasing = Engine::Spawn(*this, Purchase(transaction));
    }
}

void LocalStore::KeptRecordTold(const std::string& file) {
    if (const std::optional<std::filesystem::path> backup = Engine::UntoldBackup(LedgerPath());
        backup && backup->string() == file) {
        Engine::ForgetUntoldBackup(LedgerPath());
    }
}

void LocalStore::ConfirmPurchase(const StoreProduct& product) {
    std::erase_if(ledger.pending, [&](const Transaction& pending) { return pending.id == product.transactionId; });
    Engine::Spawn(*this, StoreLedger());
}

Engine::Routine LocalStore::Connect() {
    co_await Engine::NextFrame();
    co_await Engine::Until(IsReachable);
    if (!LoadLedger()) {
        co_return;
    }
    TellOfKeptLedger();
    products = ReadProducts();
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
    if (ledger.setAside.size() > before) {
        Engine::Spawn(*this, StoreLedger());
    }
}

Engine::Routine LocalStore::Purchase(Transaction transaction) {
    if (const std::optional<PurchaseFailure> failure = co_await AskToPay(ProductOf(transaction))) {
        Fail(transaction, *failure);
        co_return;
    }
    ledger.pending.push_back(transaction);
    if (co_await StoreLedger()) {
        Deliver(transaction);
    } else {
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
    if (!IsReachable()) {
        co_return PurchaseFailure::StoreUnavailable;
    }
    co_return Engine::ParseEnum<PurchaseFailure>(Platform::Condition("store"));
}

void LocalStore::Deliver(const Transaction& transaction) const {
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
    StoreProduct product = listed ? *listed : StoreProduct();
    product.id = transaction.productId;
    product.transactionId = transaction.id;
    return product;
}

bool LocalStore::LoadLedger() {
    Engine::Worker::Drain();
    const std::filesystem::path path = LedgerPath();
    try {
        ledger = Engine::FromJson<Ledger>(Engine::Files().Read(path).value_or("{}"), {.isStored = true});
        isLedgerUnopenable = false;
    } catch (const std::exception& error) {
        if (Engine::IsUnopenable(error)) {
            // What it holds is unknown, and may well be a paid purchase: that is delivered once a start can read it.
            const std::string reason = dynamic_cast<const std::system_error&>(error).code().message();
            Engine::Log::Error("The store's ledger {} cannot be opened, so it is left as it is and no purchase is "
                               "taken: {}",
                               path.string(), reason);
            if (!std::exchange(isLedgerUnopenable, true)) {
                Engine::Guard("LocalStore", [&] { OnRecordUnopenable.Raise(path.string(), reason); });
            }
            return false;
        }
        Engine::Log::Warning("The store's ledger could not be read: {}", error.what());
        isLedgerToKeep = true;
        KeepLedger();
    }
    return true;
}

bool LocalStore::KeepLedger() {
    if (!isLedgerToKeep) {
        return true;
    }
    const std::filesystem::path path = LedgerPath();
    try {
        if (Engine::Files().Exists(path)) {
            Engine::Log::Warning("The store's ledger was kept as {}", Engine::KeepAside(path, "unreadable").string());
            TellOfKeptLedger();
        }
        isLedgerToKeep = false;
    } catch (const std::exception& error) {
        Engine::Log::Error("The store's ledger could not be moved, so it is not written over: {}", error.what());
    }
    return !isLedgerToKeep;
}

void LocalStore::TellOfKeptLedger() {
    const std::optional<std::filesystem::path> backup = Engine::UntoldBackup(LedgerPath());
    if (backup && backup->string() != toldBackup) {
        toldBackup = backup->string();
        Engine::Guard("LocalStore", [&] { OnRecordKept.Raise(toldBackup); });
    }
}

Engine::Task<bool> LocalStore::StoreLedger() {
    if (isLedgerUnopenable || !KeepLedger()) {
        co_return false;
    }
    co_return co_await Engine::Worker::Run([path = LedgerPath(), json = Engine::ToJson(ledger)] {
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

void LocalStore::Ledger::Describe(Engine::Fields& fields) {
    fields("pending", pending);
    fields("setAside", setAside);
}
