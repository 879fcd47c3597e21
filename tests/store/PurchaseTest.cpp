#include "app/ApplicationSession.h"
#include "inventory/Inventory.h"
#include "services/analytics/Analytics.h"
#include "store/StoreTest.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/purchases/IAPPersistence.h"
#include "support/FlakyDisk.h"
#include "support/Journals.h"
#include "ui/popups/SimplePopup.h"

#include <gmock/gmock.h>

namespace {

class Purchases : public StoreTest {
public:
    static void Crash() {
        Session().StopSaving();
        Restart();
        Play(0.5f);
    }
    /// Leaves paid purchases with the store, as a game that died before granting them would.
    static void LeavePending(const std::vector<std::string>& products) {
        std::vector<std::string> pending;
        for (const std::string& product : products) {
            pending.push_back(fmt::format(R"({{"id": "T{}", "productId": "{}"}})", pending.size(), ProductId(product)));
        }
        Engine::Files().WriteAtomically(Engine::Application::DataFolder() / "Store.json",
                                        fmt::format(R"({{"pending": [{}]}})", fmt::join(pending, ",")));
    }
    static const std::vector<IAPPurchaseHistory>& History() {
        return Session().Player().IAPPersistence().PurchaseHistory();
    }
};

TEST_F(Purchases, APackageIsGrantedRecordedAndConfirmed) {
    Start();
    OpenShop();
    Buy("package2");

    EXPECT_EQ(Stars(), 500 + 550);
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].source, "Shop");
    EXPECT_EQ(History()[0].result, "Success");
    EXPECT_EQ(EventParameter("StoreTransactionResult", "transaction_result"), "success");
    EXPECT_EQ(Unconfirmed(), 0u);

    // Cancelling the same product must not take the first purchase's record with it.
    ExpectError("Reason:UserCancelled");
    Click("package2");
    Click("CancelPayment");
    Step(3);
    EXPECT_EQ(History().size(), 1u);
    EXPECT_EQ(Stars(), 500 + 550);
}

TEST_F(Purchases, ACrashInAnyFrameEndsGrantedOnceOrNotCharged) {
    Start();
    for (int frames = 0; frames <= 5; ++frames) {
        const int before = Stars();
        OpenShop();
        Click("package1");
        Click("Pay");
        Step(frames);
        Crash();
        EXPECT_EQ(Stars() - before, frames == 0 ? 0 : 100) << "after " << frames << " frames";
        EXPECT_EQ(Unconfirmed(), 0u);
    }
    EXPECT_EQ(Session().Analytics().IAPBought(), 5);
}

TEST_F(Purchases, OneThatCouldNotBeSavedIsDeliveredAgain) {
    FlakyDisk disk;
    Start();
    OpenShop();
    ExpectError("No space left");
    disk.FailAfter(0, std::errc::no_space_on_device);
    Buy("package1");
    EXPECT_EQ(Unconfirmed(), 1u);

    disk.Recover();
    Crash();
    EXPECT_EQ(Stars(), 600);
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(Purchases, RedeliveriesWaitForTheGameAndAreGrantedOnceWithoutARecord) {
    // The second bundle belongs to later hangars, so it can only come from its definition.
    const std::vector<std::string> products{"hardcurrency.package1", "bundle.pack2", "hardcurrency.piggybank"};
    LeavePending(products);
    Start();
    EXPECT_EQ(Stars(), 500 + 100 + 1500 + 600);
    EXPECT_EQ(Session().Analytics().IAPBought(), 3);
    EXPECT_TRUE(History().empty());
    EXPECT_THAT(EventNames(), testing::Not(testing::Contains("StoreTransactionResult")));
    EXPECT_TRUE(Session().Player().BundleManager().HasConsumedBundle(ProductId("bundle.pack2")));
    EXPECT_EQ(Inventory::Current().GetById("boost_income_local_10")->remainingUses, 2u);

    Engine::Worker::Drain();
    LeavePending(products);
    Crash();
    EXPECT_EQ(Stars(), 500 + 100 + 1500 + 600);
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(Purchases, TheLoadingScreenLogsThoseThatAnEarlierRunLeftUnconfirmed) {
    ExpectError("Pending purchase: com.kestrune.novaquill.hardcurrency.package1");
    Start();
    Engine::Application::Shutdown();
    Platform::UseLocalServices();
    LeavePending({"hardcurrency.package1"});
    // As the game starts: the loading screen first, and the store with the services a frame later.
    Engine::Scenes::Load("Loading");
    ASSERT_TRUE(PlayUntil([] { return GameSession::Current() && Unconfirmed() == 0; }, 10));
    EXPECT_EQ(Stars(), 600);
}

TEST_F(Purchases, OneThatArrivesDuringAReloadWaitsForTheNewGame) {
    ExpectError("Pending purchase: com.kestrune.novaquill.hardcurrency.package1");
    Start();
    OpenShop();
    Click("package1");
    Click("Pay");
    ApplicationSession::Reload();
    Step(2);
    ASSERT_TRUE(PlayUntil([] { return GameSession::Current() && Unconfirmed() == 0; }, 10));
    EXPECT_EQ(Stars(), 600);
}

TEST_F(Purchases, OneOfAProductThatTheStoreNoLongerSellsIsSetAsideOnceAndHoldsNothingUp) {
    std::vector<std::string> warnings;
    Engine::Log::OnMessage().Add(this, [&warnings](const Engine::Log::Message& message) {
        if (message.text.find("which the store does not sell") != std::string::npos) {
            warnings.push_back(message.text);
        }
    });
    LeavePending({"bundle.pack99", "hardcurrency.package1"});
    Start();
    EXPECT_EQ(Stars(), 600);
    EXPECT_EQ(Unconfirmed(), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("T0 is of com.kestrune.novaquill.bundle.pack99"));

    Crash();
    EXPECT_EQ(warnings.size(), 1u) << "it is told of once";
    EXPECT_EQ(Stars(), 600);
    const auto ledger = Engine::Data::FromJson(*Engine::Files().Read(Engine::Application::DataFolder() / "Store.json"));
    EXPECT_EQ(ledger.Find("setAside")->ToJson(), R"([{"id":"T0","productId":"com.kestrune.novaquill.bundle.pack99"}])");
    Engine::Log::OnMessage().RemoveAll(this);
}

TEST_F(Purchases, AnUnreadableLedgerIsKeptAsItWasAndTheNextPurchaseStartsANewOne) {
    const std::filesystem::path ledger = Engine::Application::DataFolder() / "Store.json";
    const std::string damaged[]{R"({"pending": [{"id": "T0", "productId": "com.kestrune.novaquill.hardc)",
                                "\x1f\x8b\x08 not a ledger", std::string(200, '[') + std::string(200, ']')};
    // A paid purchase may have waited in it, so the player hears where it is kept, once.
    const auto toldOf = [](const std::string& kept) {
        std::vector<Engine::Ref<SimplePopup>> told;
        for (const Engine::Ref<SimplePopup>& popup : Engine::Scenes::FindAll<SimplePopup>()) {
            for (const Engine::Ref<Engine::Label>& label : popup->Object().GetAllInChildren<Engine::Label>()) {
                if (label->Text().find(kept) != std::string::npos) {
                    told.push_back(popup);
                }
            }
        }
        return told;
    };
    Start();
    for (std::size_t index = 0; index < std::size(damaged); ++index) {
        SCOPED_TRACE(index);
        Engine::Worker::Drain();
        Engine::Files().Write(ledger, damaged[index]);
        Crash();
        const std::string kept = fmt::format("{}.unreadable-{}", ledger.string(), index + 1);
        ASSERT_TRUE(PlayUntil([&] { return !toldOf(kept).empty(); }, 5));
        EXPECT_EQ(toldOf(kept).size(), 1u);
        toldOf(kept)[0]->Close();
        const int before = Stars();
        OpenShop();
        Buy("package1");
        EXPECT_EQ(Stars(), before + 100);
        EXPECT_EQ(Unconfirmed(), 0u);
        Engine::Worker::Drain();
        for (std::size_t kept = 0; kept <= index; ++kept) {
            EXPECT_EQ(Engine::Files().Read(fmt::format("{}.unreadable-{}", ledger.string(), kept + 1)), damaged[kept]);
        }
        EXPECT_EQ(Engine::Data::FromJson(*Engine::Files().Read(ledger)).ToJson(), R"({"pending":[],"setAside":[]})");
    }
    Crash();
    Play(3);
    EXPECT_TRUE(Engine::Scenes::FindAll<SimplePopup>().empty());
}

/// The store by itself, on a data folder in memory.
class Ledger : public EngineTest {
protected:
    Ledger() : disk(Engine::Application::DataFolder()), store(NewStore()) {
        store.OnPurchaseFail.Add(this,
                                 [this](const StoreProduct&, PurchaseFailure reason) { failures.push_back(reason); });
    }
    ~Ledger() override { Platform::Reset(); }

    static LocalStore& NewStore() {
        Platform::Reset();
        return Platform::Provide<IStore, LocalStore>();
    }

    void BuyPackage() {
        store.StartPurchase(StoreTest::ProductId("hardcurrency.package1"));
        Step();
        Engine::Scenes::Persistent().Find("//Pay")->Get<Engine::Button>()->Click();
        Step(5);
    }

    const std::filesystem::path path = Engine::Application::DataFolder() / "Store.json";
    FlakyDisk disk;
    LocalStore& store;
    std::vector<PurchaseFailure> failures;
};

TEST_F(Ledger, OneThatCannotBeMovedAsideIsNotWrittenOverAndChargesNothingUntilItIs) {
    const std::string damaged = R"({"pending": [{"id": "T0")";
    disk.Write(path, damaged);
    disk.FailRenames();
    ExpectError("The store's ledger could not be moved");
    store.Initialize();
    Step(2);
    ASSERT_TRUE(store.IsInitialized());

    BuyPackage();
    EXPECT_EQ(failures, std::vector{PurchaseFailure::Unknown});
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(disk.Read(path), damaged);

    disk.Recover();
    BuyPackage();
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(store.PendingCount(), 1u) << "charged, and waiting for the game";
    EXPECT_EQ(disk.Read(path.string() + ".unreadable-1"), damaged);
}

TEST_F(Purchases, NoFailureLeavesTheButtonsDead) {
    Start();
    OpenShop();
    ExpectError("IAP Purchase failed");

    // This one is answered inside the tap.
    Platform::SetCondition("store", "off");
    Click("package1");
    EXPECT_EQ(History().back().result, "StoreUnavailable");

    Platform::SetCondition("store", "PaymentDeclined");
    Buy("package1");
    EXPECT_EQ(EventParameter("StoreTransactionResult", "transaction_result"), "PaymentDeclined");
    EXPECT_TRUE(Shown("SimplePopup"));
    EXPECT_EQ(Stars(), 500);

    Platform::SetCondition("store", "on");
    Buy("package1");
    EXPECT_EQ(Stars(), 600);
}

TEST_F(Purchases, ThePiggyBankKeepsAFifthOfWhatIsSpent) {
    Start();
    PiggyBankManager& piggyBank = Session().Player().PiggyBank();
    for (const auto& [spent, share] : {std::pair{0, 0}, {3, 1}, {5, 1}, {6, 2}, {100, 20}}) {
        const int before = piggyBank.CurrentReward();
        Session().Player().HardCurrencyWallet().Spend(spent);
        EXPECT_EQ(piggyBank.CurrentReward() - before, share) << spent;
    }
    Session().Player().HardCurrencyWallet().SpendSilent(100);

    EXPECT_EQ(piggyBank.Open(), 624);
    EXPECT_EQ(piggyBank.CurrentReward(), 600);
    EXPECT_EQ(piggyBank.TotalEarned(), 624 + 600);
}

} // namespace
