/*
 * Takes purchases from the store's events into a queue that a single routine works through, one at
 * a time. Each is paid out by the kind of its product id, marked in the player's purchase history,
 * saved, and confirmed by a separate routine that waits for the file. The history tells a first
 * delivery from a repeated one, so the order of grant, mark, save and confirm must hold. Failures
 * go past the queue and only touch the history. Trouble with the store's own record reaches the
 * player as dialogs, held back until the first screen has come.
 */
#include "store/purchases/IAPFulfillment.h"

#include "app/ApplicationSession.h"
#include "app/FirstScreen.h"
#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "foundation/text/Strings.h"
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/Platform.h"
#include "production/Player.h"
#include "production/wallets/Currency.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "store/bundles/BundleManager.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/piggybank/PiggyBankSceneManager.h"
#include "store/purchases/IAPManager.h"
#include "store/purchases/IAPPersistence.h"
#include "store/purchases/KestIAPButton.h"
#include "store/purchases/ProductIds.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/PopupManager.h"

namespace {

void HandleHardCurrencyIAP(Player& player, const StoreProduct& product) {
    player.HardCurrencyWallet().Earn(Engine::ToInt(product.payoutQuantity.value()), CurrencyEarnSource::IAPShop);
    ItemEarnedFeedback::Current().ShowIAPPackage(product);
}

// One call shows the whole amount, whereas other items are shown unit by unit.
void EarnSuperWorker(Player& player, const CatalogItem& item, int amount) {
    player.Inventory().Add(item, amount);
    ItemEarnedFeedback::Current().ShowSuperWorker(item.itemId, amount, true);
}

// A stackable item is added in one go and any other unit by unit, but both are shown once for each
// unit. With an amount of 3, the first gives one Add of 3, the second three Adds of 1, and either
// is shown three times.
void EarnMultipleItems(Player& player, const CatalogItem& item, int amount) {
    if (item.isStackable) {
        player.Inventory().Add(item, amount);
    }
    for (int unit = 0; unit < amount; ++unit) {
        if (!item.isStackable) {
            player.Inventory().Add(item, 1);
        }
        ItemEarnedFeedback::Current().ShowCatalogItem(item, 1);
    }
}

void EarnHardCurrency(Player& player, int amount) {
    player.HardCurrencyWallet().Earn(amount, CurrencyEarnSource::IAPShop);
    ItemEarnedFeedback::Current().ShowCurrency(Currency(amount, CurrencyType::Hard));
}

void HandleBundleIAP(Player& player, const StoreProduct& product) {
    const BundleInstance instance = GameSession::Current()->BundleManager().GetBundleToGrant(product.id);
    // An unknown item throws before anything is granted, or each later delivery would grant the rest again.
    std::vector<std::pair<const CatalogItem*, int>> contents;
    for (const BundleItem& item : instance.bundle.items) {
        contents.emplace_back(&CatalogDatabase::Instance().GetCatalogItem(item.id), item.amount);
    }

    // This comes after the look-up, so a bundle with an unknown item is not reported here.
    AnalyticsManager::BundlePurchased(product);
    for (const auto& [item, amount] : contents) {
        if (item->itemClass == ItemClasses::SuperWorker) {
            EarnSuperWorker(player, *item, amount);
        } else {
            EarnMultipleItems(player, *item, amount);
        }
    }
    // A bundle without currency skips both the wallet and the feedback.
    if (instance.bundle.currencyAmount > 0) {
        EarnHardCurrency(player, instance.bundle.currencyAmount);
    }
    // The bundle is consumed last, so an exception on the way here leaves it unconsumed.
    player.BundleManager().ConsumeBundle(instance);
}

void HandlePiggyBankIAP(Player& player) {
    player.HardCurrencyWallet().Earn(player.PiggyBank().Open(), CurrencyEarnSource::PiggyBank);
    // The purchase may be delivered while the piggy bank's scene is not loaded. The currency is
    // earned all the same, and only the celebration is left out.
    if (const auto scene = Engine::Scenes::FindFirst<PiggyBankSceneManager>()) {
        scene->PurchasePiggyBank();
    }
}

// The prefixes are compared without regard to case. Whatever matches neither counts as the piggy
// bank, so a new kind of product needs its own branch before the last one.
void Grant(Player& player, const StoreProduct& product) {
    if (StringExtensions::StartsWithIgnoreCase(product.id, ProductIds::PackagePrefix)) {
        HandleHardCurrencyIAP(player, product);
    } else if (StringExtensions::StartsWithIgnoreCase(product.id, ProductIds::BundlePrefix)) {
        HandleBundleIAP(player, product);
    } else {
        HandlePiggyBankIAP(player);
    }
}

void ReportFailure(IAPPersistence& history, const StoreProduct& product, const std::string& reason) {
    IAPPurchaseHistory* const record = history.FindPurchase(product.transactionId);
    // Without a record, or with one that names no source, the failure is reported under the name
    // of IAPSource::Unknown.
    const bool hasSource = record && !record->source.empty();
    AnalyticsManager::ShopTransactionResult(product, reason,
                                            hasSource ? record->source : Engine::EnumName(IAPSource::Unknown));
    if (record) {
        // A reason is not SUCCESS, so WasGranted still says no, and the transaction is granted if
        // the store delivers it after all.
        record->result = reason;
    }
    PopupManager::DisplayDialog(ScriptLocalization::Main::shop_purchase_error_title(),
                                Engine::Format(ScriptLocalization::Main::shop_purchase_error(), reason));
}

} // namespace

void IAPFulfillment::Initialize() {
    KestIAPButton::StopWaitingForResponse();
    ApplicationSession::Firebase().OnFirebaseDependenciesResult.Add(this, &IAPFulfillment::OnDependenciesResult);
    // The session is taken when it is initialised and dropped when a reload starts. Between the
    // two, CanFulfil says no and purchases wait in the queue.
    GameSession::OnGameSessionInitialized.Add(this, [this] { session = GameSession::Current(); });
    ApplicationSession::OnReload.Add(this, [this] { session = nullptr; });

    IStore& store = Platform::Get<IStore>();
    store.OnPurchaseProcess.Add(this, &IAPFulfillment::ProcessPurchase);
    store.OnPurchaseFail.Add(this, &IAPFulfillment::OnPurchaseFailed);
    // The four events about the record start routines, because they may come before there is a
    // screen to show a dialog on.
    store.OnRecordKept.Add(this, [this](const std::string& file) { Engine::Spawn(*this, TellOfKeptRecord(file)); });
    store.OnRecordUnopenable.Add(this, [this](const std::string& file, const std::string& reason) {
        Engine::Spawn(*this, TellOfUnopenableRecord(file, reason));
    });
    store.OnRecordSetAside.Add(
        this, [this](const SetAsideRecord& record) { Engine::Spawn(*this, TellOfSetAsideRecord(record)); });
    store.OnRecordLinkLeadsElsewhere.Add(this, [this](const std::string& link, const std::string& file) {
        Engine::Spawn(*this, TellOfMovedRecordLink(link, file));
    });
    // The store starts last, so that whatever it raises while starting finds its listeners in
    // place.
    store.Initialize();
}

// The file name is taken by value, because the routine outlives the event that passed it. The
// store is told through the dialog's callback, not as soon as the dialog is asked for.
Engine::Routine IAPFulfillment::TellOfKeptRecord(std::string file) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    PopupManager::DisplayDialog(store_ledger_unreadable_popup_title(),
                                Engine::Format(store_ledger_unreadable_popup_description(), file),
                                [file] { Platform::Get<IStore>().KeptRecordTold(file); });
}

Engine::Routine IAPFulfillment::TellOfUnopenableRecord(std::string file, std::string reason) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    PopupManager::DisplayDialog(store_ledger_unreadable_popup_title(),
                                Engine::Format(store_ledger_unopenable_popup_description(), file, reason));
}

Engine::Routine IAPFulfillment::TellOfSetAsideRecord(SetAsideRecord record) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    std::string cause;
    switch (record.cause) {
    case NotARecord::Folder: cause = store_ledger_cause_folder(); break;
    case NotARecord::Pipe: cause = store_ledger_cause_pipe(); break;
    case NotARecord::Device: cause = store_ledger_cause_device(); break;
    case NotARecord::Socket: cause = store_ledger_cause_socket(); break;
    case NotARecord::LinkLoop:
        // The text takes in the standard library's own message for too many levels of symbolic
        // links.
        cause = Engine::Format(store_ledger_cause_link_loop(),
                               std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
        break;
    case NotARecord::LinkToNothing: cause = Engine::Format(store_ledger_cause_link_to_nothing(), record.leadsTo); break;
    }
    // An empty backup means that nothing was moved. The dialog then gives the reason from the
    // failure field, and there is no kept file to tell the store about.
    if (record.backup.empty()) {
        PopupManager::DisplayDialog(
            store_ledger_unreadable_popup_title(),
            Engine::Format(store_ledger_unmovable_popup_description(), record.file, cause, record.failure));
        co_return;
    }
    // The callback holds its own copy of the backup's path, since the record goes when this
    // routine ends.
    PopupManager::DisplayDialog(
        store_ledger_unreadable_popup_title(),
        Engine::Format(store_ledger_set_aside_popup_description(), record.file, cause, record.backup),
        [file = record.backup] { Platform::Get<IStore>().KeptRecordTold(file); });
}

Engine::Routine IAPFulfillment::TellOfMovedRecordLink(std::string link, std::string file) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    PopupManager::DisplayDialog(store_ledger_link_moved_popup_title(),
                                Engine::Format(store_ledger_link_moved_popup_description(), link, file));
}

void IAPFulfillment::ProcessPurchase(const StoreProduct& product) {
    pendingPurchases.push(product);
    // A running routine gets to the new entry by itself, as it looks at the queue again after each
    // pop. A second routine would work on the same front entry and pop it twice.
    if (!fulfilling.IsRunning()) {
        fulfilling = Engine::Spawn(*this, FulfilPendingPurchases());
    }
}

void IAPFulfillment::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    KestIAPButton::StopWaitingForResponse();
    // A cancelled purchase leaves no trace in the history and shows no dialog; any other failure
    // is recorded and shown. Without a session there is no history to change, so the failure is
    // only logged.
    if (session && reason == PurchaseFailure::UserCancelled) {
        session->Player().IAPPersistence().RemovePurchase(product.transactionId);
    } else if (session) {
        ReportFailure(session->Player().IAPPersistence(), product, Engine::EnumName(reason));
    }
    Engine::Log::Error("IAP Purchase failed. Product:{}, Reason:{}", product.id, Engine::EnumName(reason));
}

// The session must be allowed to save, because a purchase is confirmed only after a save.
bool IAPFulfillment::CanFulfil() const {
    return dependenciesReady && session && session->MaySave();
}

Engine::Routine IAPFulfillment::FulfilPendingPurchases() {
    // The pop comes after the attempt, so the front entry stays in place while it is waited for
    // and granted. Another purchase may be pushed meanwhile, which leaves the reference to the
    // front valid. An entry whose grant throws is popped too.
    for (; !pendingPurchases.empty(); pendingPurchases.pop()) {
        // The wait is repeated for each entry, since a reload may take the session away between
        // two of them.
        co_await Engine::Until([this] { return CanFulfil(); });
        // One that cannot be granted stays with the store, and must not hold up the others.
        Engine::Guard("IAPFulfillment", [this] { Fulfil(pendingPurchases.front()); });
    }
}

void IAPFulfillment::Fulfil(const StoreProduct& product) {
    KestIAPButton::StopWaitingForResponse();
    IAPPersistence& history = session->Player().IAPPersistence();
    if (!history.WasGranted(product.transactionId)) {
        // One that the store restores without a record of ours is granted all the same, but not reported as a sale.
        if (const IAPPurchaseHistory* const record = history.FindPurchase(product.transactionId)) {
            AnalyticsManager::ShopTransactionResultSuccess(product, record->source);
        }
        // If this throws, the lines below are not reached: the transaction is neither marked nor
        // confirmed, and the store still has it to deliver again.
        Grant(session->Player(), product);
        // Marking comes before the save below, so that the goods and the mark go into the same
        // save.
        history.SetGranted(product.transactionId);
        // This stands inside the branch so that a repeated delivery is not counted and announced
        // twice.
        session->IAPManager()->BuyIAP(product.id);
    }
    // A repeated delivery is saved and confirmed as well; otherwise the store would go on
    // delivering it.
    session->Save(true);
    Engine::Spawn(*this, ConfirmOnceSaved(product));
}

// The product is a copy, because its entry leaves the queue while this waits for the file. If the
// write fails, nothing is confirmed and the purchase stays with the store.
Engine::Routine IAPFulfillment::ConfirmOnceSaved(StoreProduct product) {
    if (co_await PersistenceFileManager::WasWritten(Persistence::TargetPath())) {
        Platform::Get<IStore>().ConfirmPurchase(product);
    }
}
