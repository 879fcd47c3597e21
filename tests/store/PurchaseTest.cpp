/*
 * Follows purchases for real money from the tap to the grant, through crashes, failing disks,
 * refused payments and ledgers that cannot be read, opened or moved. The local store keeps a paid
 * purchase in Store.json until the game has granted and saved it, and only then is it confirmed
 * and dropped from the list. If the game dies in between, the store delivers again, and the save
 * recognises ids it has already granted. The tests therefore look at two things together: the
 * stars, which show what was granted, and the count of unconfirmed purchases. A second fixture
 * runs the store alone, with no game to confirm anything.
 */
#include "app/ApplicationSession.h"
#include "inventory/Inventory.h"
#include "services/analytics/Analytics.h"
#include "store/StoreTest.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/purchases/IAPPersistence.h"
#include "support/FlakyDisk.h"
#include "support/Journals.h"
#include "support/Unopenable.h"
#include "ui/popups/SimplePopup.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

class Purchases : public StoreTest {
public:
    // Saving stops before the restart, so the state in memory is lost and the next run has just
    // what had reached the disk. The half second of play lets waiting purchases be delivered.
    static void Crash() {
        Session().StopSaving();
        Restart();
        Play(0.5f);
    }
    /// Leaves paid purchases with the store, as a game that died before granting them would.
    static void LeavePending(const std::vector<std::string>& products) {
        std::vector<std::string> pending;
        for (const std::string& product : products) {
            // The id comes from the position in the list, T0 for the first and T1 for the next.
            // The same list written twice therefore has the same ids, which is how a test repeats
            // a delivery.
            pending.push_back(fmt::format(R"({{"id": "T{}", "productId": "{}"}})", pending.size(), ProductId(product)));
        }
        Engine::Files().WriteAtomically(Engine::Application::DataFolder() / "Store.json",
                                        fmt::format(R"({{"pending": [{}]}})", fmt::join(pending, ",")));
    }
    static const std::vector<IAPPurchaseHistory>& History() {
        return Session().Player().IAPPersistence().PurchaseHistory();
    }
    /// The dialogs that say this.
    static std::vector<Engine::Ref<SimplePopup>> ToldOf(const std::string& words) {
        std::vector<Engine::Ref<SimplePopup>> told;
        for (const Engine::Ref<SimplePopup>& popup : Engine::Scenes::FindAll<SimplePopup>()) {
            for (const Engine::Ref<Engine::Label>& label : popup->Object().GetAllInChildren<Engine::Label>()) {
                if (label->Text().find(words) != std::string::npos) {
                    // A popup is added once for each label that matches, so the words searched for
                    // should stand in one label of the dialog if the result is to be counted.
                    told.push_back(popup);
                }
            }
        }
        return told;
    }
    static std::filesystem::path LedgerPath() { return Engine::Application::DataFolder() / "Store.json"; }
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
    // The payment is called off before it is made, so neither the stars nor the history may
    // change.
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
        // Without a frame after the tap on Pay nothing has been charged, so nothing is owed. From
        // the first frame on the purchase is on disk, in the ledger or in the save, and the 100
        // must arrive whichever of them the crash left behind.
        EXPECT_EQ(Stars() - before, frames == 0 ? 0 : 100) << "after " << frames << " frames";
        EXPECT_EQ(Unconfirmed(), 0u);
    }
    // Six rounds, of which the one with no frames bought nothing. A purchase delivered again after
    // a crash must not be counted twice here.
    EXPECT_EQ(Session().Analytics().IAPBought(), 5);
}

TEST_F(Purchases, ALedgerThatCannotBeOpenedTakesNoPurchaseAndWhatWaitsInItIsDeliveredOnceWhenItCan) {
    const std::filesystem::path ledger = LedgerPath();
    ExpectError("cannot be opened, so it is left as it is");
    ExpectError("Reason:StoreUnavailable");
    Start();
    for (const std::errc error : {std::errc::permission_denied, std::errc::operation_not_permitted, std::errc::io_error,
                                  std::errc::too_many_files_open, std::errc::not_enough_memory}) {
        // The system's own words for the error, which the message to the player has to repeat.
        const std::string reason = std::make_error_code(error).message();
        SCOPED_TRACE(reason);
        // Work still queued could write the ledger after the test has planted its own, so it is
        // finished first.
        Engine::Worker::Drain();
        // A purchase of its own each time, which the save has not met.
        Engine::Files().WriteAtomically(ledger,
                                        fmt::format(R"({{"pending": [{{"id": "T{}", "productId": "{}"}}]}})",
                                                    static_cast<int>(error), ProductId("hardcurrency.package1")));
        // Kept to show at the end that the file was not changed by a single byte while it could
        // not be opened.
        const std::optional<std::string> left = Engine::Files().Read(ledger);
        const int before = Stars();
        {
            // The fault lasts until the end of this block, and the ledger can be opened again
            // after it.
            const Unopenable fault(ledger, error);
            Crash();
            const std::string words = fmt::format("{}, cannot be opened: {}", ledger.string(), reason);
            ASSERT_TRUE(PlayUntil([&] { return !ToldOf(words).empty(); }, 5));
            ToldOf(words)[0]->Close();
            // The shop offers nothing for real money, and a purchase asked for all the same is refused unpaid.
            OpenShop();
            // The store is asked directly, because the shop has no button to tap in this state.
            Platform::Get<IStore>().StartPurchase(ProductId("hardcurrency.package1"));
            Step(3);
            EXPECT_FALSE(Shown("Pay"));
            EXPECT_EQ(ToldOf("StoreUnavailable").size(), 1u);
            ToldOf("StoreUnavailable")[0]->Close();
            Play(3);
            EXPECT_TRUE(ToldOf(words).empty()) << "it is told once";
            EXPECT_EQ(Stars(), before);
        }
        Engine::Worker::Drain();
        EXPECT_EQ(Engine::Files().Read(ledger), left);
        // A ledger that cannot be opened is not a damaged one: it must stay under its name, since
        // it may be fine at the next start. Moving it aside would lose the purchase waiting in it.
        EXPECT_FALSE(Engine::Files().Exists(ledger.string() + ".unreadable-1"));

        // Readable at the next start, its purchase is granted, and only once however often the game dies.
        Crash();
        EXPECT_EQ(Stars(), before + 100);
        EXPECT_EQ(Unconfirmed(), 0u);
        // The grant is already in the save, so a second crash must not bring another 100.
        Crash();
        EXPECT_EQ(Stars(), before + 100);
        EXPECT_TRUE(ToldOf(ledger.string()).empty());
    }
}

TEST_F(Purchases, OneThatCouldNotBeSavedIsDeliveredAgain) {
    FlakyDisk disk;
    Start();
    OpenShop();
    ExpectError("No space left");
    // No write succeeds from here on, so the purchase goes through while the save that should
    // record it fails.
    disk.FailAfter(0, std::errc::no_space_on_device);
    Buy("package1");
    // Confirming now would lose the purchase if the game ended, so it stays with the store until a
    // save has succeeded.
    EXPECT_EQ(Unconfirmed(), 1u);

    disk.Recover();
    Crash();
    // The 500 from the save and the 100 delivered again, not a second 100 for the grant that was
    // never saved.
    EXPECT_EQ(Stars(), 600);
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(Purchases, RedeliveriesWaitForTheGameAndAreGrantedOnceWithoutARecord) {
    // The second bundle belongs to later hangars, so it can only come from its definition.
    const std::vector<std::string> products{"hardcurrency.package1", "bundle.pack2", "hardcurrency.piggybank"};
    LeavePending(products);
    Start();
    // On top of the starting 500 come the package's 100, the second bundle's 1500 and the 600 that
    // the piggy bank holds.
    EXPECT_EQ(Stars(), 500 + 100 + 1500 + 600);
    EXPECT_EQ(Session().Analytics().IAPBought(), 3);
    // What an earlier run paid for is counted as bought, but gets no entry in the history and no
    // transaction event.
    EXPECT_TRUE(History().empty());
    EXPECT_THAT(EventNames(), testing::Not(testing::Contains("StoreTransactionResult")));
    EXPECT_TRUE(Session().Player().BundleManager().HasConsumedBundle(ProductId("bundle.pack2")));
    EXPECT_EQ(Inventory::Current().GetById("boost_income_local_10")->remainingUses, 2u);

    Engine::Worker::Drain();
    // The same list gives the same ids, T0 to T2. The save has met them, so they are confirmed
    // without a second grant and the stars stay as they were.
    LeavePending(products);
    Crash();
    EXPECT_EQ(Stars(), 500 + 100 + 1500 + 600);
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(Purchases, TheLoadingScreenLogsThoseThatAnEarlierRunLeftUnconfirmed) {
    ExpectError("Pending purchase: com.kestrune.novaquill.hardcurrency.package1");
    Start();
    // Everything is taken down and the services set up anew. The ledger is written after the
    // shutdown, so that the old run cannot write over it, and before the loading screen that has
    // to find it.
    Engine::Application::Shutdown();
    Platform::UseLocalServices();
    LeavePending({"hardcurrency.package1"});
    // As the game starts: the loading screen first, and the store with the services a frame later.
    Engine::Scenes::Load("Loading");
    // There is no session while the loading screen runs, so its existence is checked before the
    // count.
    ASSERT_TRUE(PlayUntil([] { return GameSession::Current() && Unconfirmed() == 0; }, 10));
    EXPECT_EQ(Stars(), 600);
}

TEST_F(Purchases, OneThatArrivesDuringAReloadWaitsForTheNewGame) {
    ExpectError("Pending purchase: com.kestrune.novaquill.hardcurrency.package1");
    Start();
    OpenShop();
    Click("package1");
    Click("Pay");
    // The reload follows the tap on Pay without a frame in between, so the purchase arrives when
    // the old game is gone and the new one is not yet there.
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
    // The unknown product comes first on purpose: if it stopped the queue, the package behind it
    // would not be granted.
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
    // The purchase is moved from the pending list to one of its own with its id and product, so
    // the record of a payment is kept although nothing could be granted.
    EXPECT_EQ(ledger.Find("setAside")->ToJson(), R"([{"id":"T0","productId":"com.kestrune.novaquill.bundle.pack99"}])");
    // The handler writes into a local vector and must be gone before the vector is.
    Engine::Log::OnMessage().RemoveAll(this);
}

TEST_F(Purchases, AnUnreadableLedgerIsKeptAsItWasAndTheNextPurchaseStartsANewOne) {
    const std::filesystem::path ledger = LedgerPath();
    // Three kinds of damage: JSON that ends in the middle, bytes that are no JSON, and brackets
    // nested 200 deep, which are well formed but no ledger.
    const std::string damaged[]{R"({"pending": [{"id": "T0", "productId": "com.kestrune.novaquill.hardc)",
                                "\x1f\x8b\x08 not a ledger", std::string(200, '[') + std::string(200, ']')};
    // A paid purchase may have waited in it, so the player hears where it is kept, once.
    const auto toldOf = ToldOf;
    Start();
    for (std::size_t index = 0; index < std::size(damaged); ++index) {
        SCOPED_TRACE(index);
        Engine::Worker::Drain();
        Engine::Files().Write(ledger, damaged[index]);
        Crash();
        // The number goes up with each ledger put aside: the first round expects 1, the second 2
        // and the third 3.
        const std::string kept = fmt::format("{}.unreadable-{}", ledger.string(), index + 1);
        ASSERT_TRUE(PlayUntil([&] { return !toldOf(kept).empty(); }, 5));
        EXPECT_EQ(toldOf(kept).size(), 1u);
        // A game that ends before the player has read it tells at its next start.
        Crash();
        ASSERT_TRUE(PlayUntil([&] { return !toldOf(kept).empty(); }, 5));
        EXPECT_EQ(toldOf(kept).size(), 1u);
        toldOf(kept)[0]->Close();
        const int before = Stars();
        OpenShop();
        Buy("package1");
        EXPECT_EQ(Stars(), before + 100);
        EXPECT_EQ(Unconfirmed(), 0u);
        Engine::Worker::Drain();
        // The earlier copies are read again in each round, because a new one must not take the
        // place of one already kept.
        for (std::size_t kept = 0; kept <= index; ++kept) {
            EXPECT_EQ(Engine::Files().Read(fmt::format("{}.unreadable-{}", ledger.string(), kept + 1)), damaged[kept]);
        }
        // The new ledger is in use and its purchase confirmed, so both lists are empty.
        EXPECT_EQ(Engine::Data::FromJson(*Engine::Files().Read(ledger)).ToJson(), R"({"pending":[],"setAside":[]})");
    }
    // The messages were closed by the player, so another start must not repeat them.
    Crash();
    Play(3);
    EXPECT_TRUE(Engine::Scenes::FindAll<SimplePopup>().empty());
}

TEST_F(Purchases, WhatIsNoPlainFileUnderTheLedgersNameIsKeptToldWithItsCauseAndANewLedgerTakesItsPlace) {
    namespace fs = std::filesystem;
    const fs::path ledger = LedgerPath();
    const fs::path folder = ledger.parent_path();
    // The function puts something other than a plain file under the ledger's name, and the cause
    // is the text by which the player's message must explain it.
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* cause;
    };
    const Case cases[]{
        {"a folder", [&] { fs::create_directories(ledger / "inside"); }, "it is a folder, not a file"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(ledger.c_str(), 0600), 0); }, "it is a pipe, not a file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", ledger); }, "it is a device, not a file"},
        {"a link to itself", [&] { fs::create_symlink("Store.json", ledger); },
         "it is a link that leads back to itself (Too many levels of symbolic links)"},
        {"a loop of two links",
         [&] {
             fs::create_symlink("Store.json", folder / "Loop.json");
             fs::create_symlink("Loop.json", ledger);
         },
         "it is a link that leads back to itself"},
        {"a link to nothing", [&] { fs::create_symlink("Gone/Store.json", ledger); },
         "it is a link to Gone/Store.json, where there is no file"},
    };
    Start();
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.what);
        Engine::Worker::Drain();
        fs::remove(ledger);
        planted.plant();
        // The status is that of the link itself. Following it would fail for the links that lead
        // in a circle, and the kept copy must still be a link, not a copy of its target.
        const fs::file_type type = fs::symlink_status(ledger).type();
        Crash();
        // The number is 1 in each round, because the copy is removed at the end of the one before.
        const fs::path backup = ledger.string() + ".unreadable-1";
        const std::string words = fmt::format("{}, could not be read: {}", ledger.string(), planted.cause);
        ASSERT_TRUE(PlayUntil([&] { return !ToldOf(words).empty(); }, 5));
        EXPECT_THAT(ToldOf(words)[0]->Object().GetAllInChildren<Engine::Label>()[1]->Text(),
                    testing::HasSubstr(fmt::format("kept, untouched, as {}", backup.string())));
        // A game that ends before the player has read it tells at its next start, and once read, no more.
        Crash();
        ASSERT_TRUE(PlayUntil([&] { return !ToldOf(words).empty(); }, 5));
        EXPECT_EQ(ToldOf(words).size(), 1u);
        ToldOf(words)[0]->Close();
        EXPECT_EQ(fs::symlink_status(backup).type(), type) << "kept as it was";

        // A new ledger takes purchases at once, and delivers each once.
        const int before = Stars();
        OpenShop();
        Buy("package1");
        EXPECT_EQ(Stars(), before + 100);
        Crash();
        Play(3);
        EXPECT_EQ(Stars(), before + 100);
        EXPECT_TRUE(Engine::Scenes::FindAll<SimplePopup>().empty());
        Engine::Worker::Drain();
        // Asked of the name itself, so a link to a plain file would not pass: the new ledger must
        // really stand in the old one's place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ledger)));
        EXPECT_EQ(Engine::Data::FromJson(*Engine::Files().Read(ledger)).ToJson(), R"({"pending":[],"setAside":[]})");
        // The folder has another one inside, so a plain remove would fail on it.
        fs::remove_all(backup);
        // One of the cases makes this link. In the others there is nothing to remove, which is not
        // an error.
        fs::remove(folder / "Loop.json");
    }
}

TEST_F(Purchases, WhatIsNoPlainFileAndCannotBeMovedIsToldWithWhyAndChargesNothingUntilItMoves) {
    /// The real disk, where the ledger cannot be renamed, as one under a sticky folder that another user owns.
    class Unmovable final : public Engine::FileSystem {
    public:
        // The object is the engine's file system for as long as it lives, so the fault ends with
        // the scope that holds it.
        Unmovable() { Engine::ReplaceFiles(this); }
        ~Unmovable() override { Engine::ReplaceFiles(nullptr); }
        // A copy's destructor would end the fault while the first object is still in use.
        Unmovable(const Unmovable&) = delete;
        Unmovable& operator=(const Unmovable&) = delete;
        void Rename(const Path& from, const Path& to) override {
            // Moving the ledger away fails, but a rename onto it, as well as other files, goes
            // through to the real disk.
            if (from == LedgerPath()) {
                throw std::system_error(std::make_error_code(std::errc::permission_denied), from.string());
            }
            FileSystem::Rename(from, to);
        }
    };
    const std::filesystem::path ledger = LedgerPath();
    ExpectError("The store's ledger could not be moved");
    ExpectError("Reason:Unknown");
    Start();
    std::filesystem::create_directories(ledger / "inside");
    {
        const Unmovable fault;
        Crash();
        const std::string words = fmt::format("{}, could not be read: it is a folder, not a file. It cannot be moved "
                                              "out of the way either (Permission denied)",
                                              ledger.string());
        ASSERT_TRUE(PlayUntil([&] { return !ToldOf(words).empty(); }, 5));
        ToldOf(words)[0]->Close();
        OpenShop();
        Buy("package1");
        // With no place to record a payment, the purchase has to fail before any money is taken,
        // so the starting 500 is unchanged.
        EXPECT_EQ(Stars(), 500);
        ASSERT_EQ(ToldOf("(Unknown)").size(), 1u);
        ToldOf("(Unknown)")[0]->Close();
        Engine::Worker::Drain();
        EXPECT_TRUE(std::filesystem::is_directory(ledger / "inside"));
    }
    // Once it moves, the purchase goes through, and the player hears where it went.
    Buy("package1");
    EXPECT_EQ(Stars(), 600);
    EXPECT_EQ(ToldOf(ledger.string() + ".unreadable-1, and a new record has begun").size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(ledger.string() + ".unreadable-1/inside"));
}

TEST_F(Purchases, ALedgerBehindALinkIsWrittenWhereItLeadsSoThatEveryReaderSeesADeliveryDelivered) {
    namespace fs = std::filesystem;
    const fs::path ledger = LedgerPath();
    const fs::path synced = ledger.parent_path() / "Synced";
    fs::create_directories(synced);
    Start();
    // The first link is relative, to be resolved from the ledger's own folder, and the second
    // gives the whole path. Both lead to the same file.
    for (const fs::path& link : {fs::path("Synced/Store.json"), synced / "Store.json"}) {
        SCOPED_TRACE(link.string());
        Engine::Worker::Drain();
        fs::remove(ledger);
        Engine::Files().Write(synced / "Store.json", R"({"pending": [{"id": "T1", "productId": ")" +
                                                         ProductId("hardcurrency.package1") + R"("}]})");
        fs::create_symlink(link, ledger);
        // T1 counts as new in the second round too, because the first ends by putting a fresh save
        // in place of the one that had granted it.
        const int before = Stars();
        Crash();
        EXPECT_EQ(Stars(), before + 100);
        OpenShop();
        Buy("package1");
        EXPECT_EQ(Stars(), before + 200);
        Engine::Worker::Drain();
        // Replacing the link by a plain file would cut off other readers of the synced file, and
        // they would deliver the purchase again.
        EXPECT_EQ(fs::read_symlink(ledger), link) << "the link stays";
        EXPECT_EQ(Engine::Data::FromJson(*Engine::Files().Read(synced / "Store.json")).ToJson(),
                  R"({"pending":[],"setAside":[]})");
        // One entry means the ledger alone: neither a temporary file nor a copy put aside may stay
        // in the synced folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(synced), fs::directory_iterator()), 1)
            << "nothing is left there";

        // Another game that reads the same file, as one on another folder or device, finds nothing waiting.
        Engine::Files().WriteAtomically(Engine::Application::DataFolder() / "GameSaves" / "ActiveSave.json",
                                        SampleSaveText("AfterTutorial"));
        Crash();
        // The starting amount of the fresh save with nothing added, as the purchases were already
        // struck from the file it shares.
        EXPECT_EQ(Stars(), 500);
    }

    // A link that leads elsewhere during play is not written through: the ledger goes on to the file it was read from.
    Engine::Files().Write(ledger.parent_path() / "Notes.json", "not the game's");
    // The link changes while the game runs, so the store still knows the file from which it read
    // its ledger.
    fs::remove(ledger);
    fs::create_symlink(ledger.parent_path() / "Notes.json", ledger);
    for (int purchase = 0; purchase < 2; ++purchase) {
        OpenShop();
        Buy("package1");
        Engine::Worker::Drain();
        EXPECT_EQ(Engine::Files().Read(ledger.parent_path() / "Notes.json"), "not the game's");
        EXPECT_EQ(Engine::Data::FromJson(*Engine::Files().Read(synced / "Store.json")).ToJson(),
                  R"({"pending":[],"setAside":[]})");
        Play(1);
        // The player hears where purchases go, once.
        const std::string words =
            fmt::format("{} no longer leads to {}", ledger.string(), (synced / "Store.json").string());
        ASSERT_EQ(ToldOf(words).size(), purchase == 0 ? 1u : 0u);
        if (purchase == 0) {
            ToldOf(words)[0]->Close();
        }
    }
    // The fresh save's 500 and two purchases of 100.
    EXPECT_EQ(Stars(), 700);
    fs::remove(ledger);
}

/// The store by itself, on a data folder in memory.
class Ledger : public EngineTest {
protected:
    Ledger() : disk(Engine::Application::DataFolder()) {}
    ~Ledger() override { Platform::Reset(); }

    static LocalStore& NewStore() {
        // The old store has to go first, so that the new one starts without anything it had read
        // or remembered.
        Platform::Reset();
        return Platform::Provide<IStore, LocalStore>();
    }

    static void BuyPackage(LocalStore& store) {
        store.StartPurchase(StoreTest::ProductId("hardcurrency.package1"));
        Step();
        // Pressed on the payment sheet in the persistent scene, as no shop is open here. The
        // frames after it let the payment end in success or failure.
        Engine::Scenes::Persistent().Find("//Pay")->Get<Engine::Button>()->Click();
        Step(5);
    }

    const std::filesystem::path path = Engine::Application::DataFolder() / "Store.json";
    FlakyDisk disk;
};

TEST_F(Ledger, OneThatCannotBeMovedAsideIsNotWrittenOverAndChargesNothingUntilItIs) {
    const std::string damaged = R"({"pending": [{"id": "T0")";
    ExpectError("The store's ledger could not be moved");
    // Where the note of the move cannot be written, a game that ended before the message would leave it untold.
    const std::pair<const char*, std::function<void()>> faults[]{
        {"no rename", [this] { disk.FailRenames(); }},
        {"no room for the note", [this, &damaged] { disk.HoldOnly(damaged.size()); }},
    };
    // Both faults must end alike: a ledger that cannot be moved, or whose move cannot be noted
    // down, stays where it is and takes no purchase.
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        LocalStore& shop = NewStore();
        std::vector<PurchaseFailure> failed;
        std::vector<std::string> told;
        shop.OnPurchaseFail.Add(this,
                                [&failed](const StoreProduct&, PurchaseFailure reason) { failed.push_back(reason); });
        shop.OnRecordKept.Add(this, [&told](const std::string& file) { told.push_back(file); });
        // The fault of the round before still holds, and neither the leftovers could be cleared
        // nor the damaged file written reliably under it.
        disk.Recover();
        disk.HoldOnly(1 << 20);
        for (const char* const leftover : {".unreadable-1", ".untold"}) {
            disk.Remove(path.string() + leftover);
        }
        disk.Write(path, damaged);
        // It sets in after the damaged ledger is written and before the store reads it. In the
        // second case the disk has room for exactly that file, so not even a short note fits.
        fault();
        shop.Initialize();
        Step(2);
        ASSERT_TRUE(shop.IsInitialized());

        BuyPackage(shop);
        EXPECT_EQ(failed, std::vector{PurchaseFailure::Unknown});
        EXPECT_EQ(shop.PendingCount(), 0u);
        EXPECT_EQ(disk.Read(path), damaged);
        EXPECT_FALSE(disk.Exists(path.string() + ".unreadable-1"));
        // Nothing was moved, so there is no place to tell of yet.
        EXPECT_TRUE(told.empty());

        disk.Recover();
        disk.HoldOnly(1 << 20);
        BuyPackage(shop);
        // Still the one failure from before: the second purchase adds none, because the ledger is
        // moved aside first and a new one then records the payment.
        EXPECT_EQ(failed.size(), 1u);
        EXPECT_EQ(shop.PendingCount(), 1u) << "charged, and waiting for the game";
        EXPECT_EQ(disk.Read(path.string() + ".unreadable-1"), damaged);
        EXPECT_EQ(told, std::vector{path.string() + ".unreadable-1"});
    }
}

TEST_F(Purchases, NoFailureLeavesTheButtonsDead) {
    Start();
    OpenShop();
    ExpectError("IAP Purchase failed");

    // This one is answered inside the tap.
    Platform::SetCondition("store", "off");
    Click("package1");
    // No frame is needed before looking, as the refusal comes during the click.
    EXPECT_EQ(History().back().result, "StoreUnavailable");

    Platform::SetCondition("store", "PaymentDeclined");
    Buy("package1");
    EXPECT_EQ(EventParameter("StoreTransactionResult", "transaction_result"), "PaymentDeclined");
    EXPECT_TRUE(Shown("SimplePopup"));
    EXPECT_EQ(Stars(), 500);

    Platform::SetCondition("store", "on");
    // The same button has to work after a refusal within the tap and after a declined payment, and
    // the 100 is the first to arrive.
    Buy("package1");
    EXPECT_EQ(Stars(), 600);
}

TEST_F(Purchases, ThePiggyBankKeepsAFifthOfWhatIsSpent) {
    Start();
    PiggyBankManager& piggyBank = Session().Player().PiggyBank();
    // The fifth is rounded up: 3 gives 0.6 and so 1, and 6 gives 1.2 and so 2, while 5 and 100
    // divide evenly. Spending nothing adds nothing.
    for (const auto& [spent, share] : {std::pair{0, 0}, {3, 1}, {5, 1}, {6, 2}, {100, 20}}) {
        const int before = piggyBank.CurrentReward();
        Session().Player().HardCurrencyWallet().Spend(spent);
        EXPECT_EQ(piggyBank.CurrentReward() - before, share) << spent;
    }
    Session().Player().HardCurrencyWallet().SpendSilent(100);

    // The starting 600 and the shares of 1, 1, 2 and 20. Silent spending brings no share, or there
    // would be 20 more.
    EXPECT_EQ(piggyBank.Open(), 624);
    EXPECT_EQ(piggyBank.CurrentReward(), 600);
    // The total goes on over the opening and already includes the 600 with which the bank begins
    // again.
    EXPECT_EQ(piggyBank.TotalEarned(), 624 + 600);
}

} // namespace
