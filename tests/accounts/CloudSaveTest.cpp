/*
 * Plays the cloud save through sign-ins, uploads, restarts and changes of device against a
 * simulated cloud. Saves are told apart by their number of launches, which is compared in the
 * running session, on disk and in the cloud to see which save survived. Faults come from
 * Platform::SetCondition or from a failing disk, and time is moved by hand. A check that needs a
 * finished transfer has to let the game settle first. The popup is the question which of two
 * differing saves to keep, and many tests turn on whether it appears.
 */
#include "accounts/AccountsTest.h"
#include "accounts/cloud/CloudPersistence.h"
#include "accounts/screens/CloudSavePopupUI.h"
#include "accounts/signin/FirebaseMigration.h"
#include "accounts/social/SocialUserLocalStorage.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/core/GameClock.h"
#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "engine/system/Gzip.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/accounts/local/LocalCloudStorage.h"
#include "support/FlakyDisk.h"
#include "ui/popups/SimplePopup.h"

namespace {

// Lies below any real count, so that an empty cloud is not mistaken for a save with 0 launches.
constexpr int None = -1;

class CloudSave : public AccountsTest {
public:
    // The user's id appears twice: games-robin gives
    // user/games-robin/CloudSave_games-robin.json.gzip.
    static std::string ObjectOf(std::string_view user = "games-robin") {
        return fmt::format("user/{0}/CloudSave_{0}.json.gzip", user);
    }

    // Puts the object straight into the simulated cloud, past the game's own upload, with a stamp
    // that names another device.
    static void PlantBytes(std::string bytes, const std::string& user = "games-robin") {
        LocalCloudStorage::Plant(ObjectOf(user), std::move(bytes),
                                 {.customData = {{"Device Id", "another phone"}, {"User Id", user}}});
    }

    static void Plant(int rockets, const std::string& user = "games-robin") {
        PlantBytes(Engine::Gzip::Compress(Engine::ToJson(SaveWith(rockets)->Model())), user);
    }

    static std::string StoredBytes(std::string_view user = "games-robin") {
        // A write may still be queued on the worker, and reading before it ends would return the
        // older bytes.
        Engine::Worker::Drain();
        const std::string file = Engine::Files().Read(LocalCloudStorage::FileOf(ObjectOf(user))).value_or("");
        // The object's bytes begin after the file's first line. For a missing file the text is
        // empty, find returns npos, and npos + 1 wraps round to 0, so the result is an empty
        // string and not an exception.
        return file.substr(file.find('\n') + 1);
    }

    static int RocketsInCloud(std::string_view user = "games-robin") {
        const std::string bytes = StoredBytes(user);
        return bytes.empty()
                   ? None
                   : Rockets(Engine::FromJson<GameSaveModel>(Engine::Gzip::Decompress(bytes), {.isStored = true}));
    }

    static int Rockets(const GameSaveModel& model) { return model.gameSessionModel.totalRocketsLaunched; }
    static int RocketsOnDisk() { return Rockets(SavedGame()->Model()); }
    static Engine::Ref<CloudSavePopupUI> Popup() { return Engine::Scenes::FindFirst<CloudSavePopupUI>(); }

    static void SaveNow(int rockets, bool forceUpload = true) {
        Session().Model().totalRocketsLaunched = rockets;
        Session().Save(forceUpload);
        Settle();
    }

    // Clicking a card only selects it, and Confirm settles the choice. The popup must be open, as
    // it is dereferenced unchecked.
    static void Choose(std::string_view card) {
        Click(*Popup(), fmt::format("//{}", card));
        Click(*Popup(), "//Confirm");
    }

    static void AwaitReload() {
        // The old session may still be there just after the choice. Without these frames the wait
        // below could take it for the reloaded one.
        Step(2);
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(PlayUntil([] { return GameSession::Current() != nullptr; }, 10));
        Settle();
    }

    /// Quits, and goes over to a new machine with a data folder of its own, which shares its cloud with the other
    /// devices of that name.
    void UseDevice(const std::string& cloud, const std::string& device) const {
        Engine::Application::Shutdown();
        // Without this the new machine would go on with the last one's game clock, and a
        // comparison of clocks between devices would prove nothing.
        Engine::GameClock::Reset();
        Engine::Application::Configure({DataFolder() / cloud / device, DataFolder() / cloud / "Shared"});
        Platform::Reset();
        Platform::UseLocalServices();
    }

    /// Leaves a second device looking at the first one's nine launches, with four of its own.
    void MeetOnSecondDevice() const {
        Boot(SaveWith(9));
        Settle();
        // The upload is forced, so that the pacing cannot keep the nine launches out of the cloud
        // before the switch.
        SaveNow(9);
        SwitchToDevice("tablet");
        Boot(SaveWith(4));
        Settle();
    }
};

TEST_F(CloudSave, UploadsArePacedUnlessForced) {
    Boot(SaveWith(4));
    Settle();
    SaveNow(5, false);
    EXPECT_EQ(RocketsInCloud(), 5);
    EXPECT_TRUE(SavedGame()->Metadata().IsSyncedWith("games-robin"));

    // Comes right after the upload of 5, so it is held back, while the forced save of 7 goes up at
    // once.
    SaveNow(6, false);
    EXPECT_EQ(RocketsInCloud(), 5);
    SaveNow(7);
    EXPECT_EQ(RocketsInCloud(), 7);

    Restart(-250);
    Settle();
    // The pacing outlasts a restart: 8 is still held back, and 9 goes up after 550 more seconds.
    SaveNow(8, false);
    EXPECT_EQ(RocketsInCloud(), 7);
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(550));
    SaveNow(9, false);
    EXPECT_EQ(RocketsInCloud(), 9);
}

TEST_F(CloudSave, SecondDeviceThatKeepsTheCloudSaveGoesOnFromIt) {
    MeetOnSecondDevice();
    ASSERT_TRUE(Popup());
    // Neither the back key nor a forced save may take the question away. Until it is answered, the
    // cloud has to keep its nine launches.
    Engine::Input::FeedKey(Engine::Key::Back);
    SaveNow(4);
    ASSERT_TRUE(Popup());

    Choose("Cloud");
    AwaitReload();
    EXPECT_FALSE(Popup());
    EXPECT_EQ(Session().TotalRocketsLaunched(), 9);
    EXPECT_EQ(RocketsOnDisk(), 9);
    EXPECT_EQ(RocketsInCloud(), 9);
    // The restored save counts as in step with the cloud, so the next one goes up without a new
    // question.
    SaveNow(10);
    EXPECT_EQ(RocketsInCloud(), 10);
}

TEST_F(CloudSave, SecondDeviceThatKeepsItsOwnSaveUploadsItAtOnce) {
    MeetOnSecondDevice();
    // Selecting a card and cancelling must leave the choice open, so that the other card can still
    // be taken.
    Click(*Popup(), "//Cloud");
    Click(*Popup(), "//Cancel");
    Choose("Local");
    Settle();
    EXPECT_FALSE(Popup());
    EXPECT_EQ(RocketsOnDisk(), 4);
    EXPECT_EQ(RocketsInCloud(), 4);

    // The restart checks the cloud again. Had the upload left the local save unstamped, the
    // question could come back here.
    Restart();
    Settle();
    EXPECT_FALSE(Popup());
}

TEST_F(CloudSave, SaveFromAnotherDeviceGoesOnFromItsClockWhereThatStandsAheadAndNeverBack) {
    using Engine::DateTime;
    using Engine::TimeSpan;
    const auto batteryLeft = [] {
        const auto& boosts = IncomeBoostManager::Current().ActiveIncomeBoosts();
        // front() on an empty list is undefined, so a boost that is gone counts as 0 seconds left.
        return boosts.empty() ? 0.0 : boosts.front()->TimeLeft().TotalSeconds();
    };
    const struct {
        const char* what;
        /// Where the second device's wall clock stands against the first's, on a machine of its own.
        double ahead;
        /// What the battery then has left of the five minutes that it had.
        double left;
    } cases[] = {{"a day behind", -86400, 300}, {"two minutes ahead", 120, 180}};
    for (const auto& [what, ahead, left] : cases) {
        SCOPED_TRACE(what);
        // Each case gets a cloud of its own, or the second phone would meet the save that the
        // first case left behind.
        const std::string cloud = fmt::format("Cloud {}", ahead);
        UseDevice(cloud, "phone");
        Boot(SaveWith(9));
        Settle();
        IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 2, 600);
        // The boost runs for 600 seconds and 300 are played, so the save holds 300. On a tablet
        // 120 seconds ahead, 300 - 120 = 180 are left. On one that is 86400 behind, all 300
        // remain, and the boost does not gain a day.
        Play(300);
        SaveNow(9);
        const DateTime phone = DateTime::UtcNow();

        UseDevice(cloud, "tablet");
        Engine::WallClock::Move(TimeSpan::FromSeconds(ahead));
        Engine::WallClock::Reboot(TimeSpan::FromSeconds(30));
        Boot(SaveWith(4));
        Settle();
        Choose("Cloud");
        AwaitReload();
        ASSERT_EQ(Session().TotalRocketsLaunched(), 9);
        EXPECT_NEAR(batteryLeft(), left, 3);
        // For the tablet a day behind, max gives 0: its game clock goes on from where the phone's
        // stood. For the one ahead, the 120 seconds count as passed.
        EXPECT_NEAR((DateTime::UtcNow() - phone).TotalSeconds(), std::max(ahead, 0.0), 3);
        // The restore's own write keeps the clock that it went on from.
        const double beforeRestart = batteryLeft();
        Restart();
        EXPECT_NEAR(batteryLeft(), beforeRestart, 2);
    }
}

TEST_F(CloudSave, UploadWhoseAnswerNeverCameLeavesNoQuestionUnlessAnotherSaveWentUpSince) {
    // Returns with the upload begun and no frame played since, so that the caller decides how far
    // it gets.
    const auto firstUpload = [this](const std::string& cloud) {
        UseDevice(cloud, "phone");
        Boot(SaveWith(4));
        Settle();
        ASSERT_EQ(RocketsInCloud(), None);
        Session().Model().totalRocketsLaunched = 5;
        Session().Save(true);
    };
    // With storage mute the object arrives but its answer does not: the cloud holds 5, while the
    // save on disk has no stamp to say so.
    const auto loseAnswer = [] {
        Platform::SetCondition("storage", "mute");
        Settle();
        Platform::SetCondition("storage", "on");
        ASSERT_EQ(RocketsInCloud(), 5);
        ASSERT_FALSE(SavedGame()->Metadata().HasValue());
    };
    // The game ends at each step of the upload, as after a pause and a quit at once, or its answer is lost.
    for (int frames = 0; frames <= 7; ++frames) {
        SCOPED_TRACE(frames < 7 ? fmt::format("quit {} frames after the pause", frames) : "answer lost");
        firstUpload(fmt::format("Quit {}", frames));
        if (frames < 7) {
            Step(frames);
        } else {
            loseAnswer();
        }
        // Whether the save arrived depends on the frames it was given, so it is read here, before
        // the restart can upload anything. If it did arrive, the restarted game must recognise it
        // as its own and stamp the local save. If not, there is nothing to be in step with. Either
        // way no question comes up, and 6 goes through.
        const bool arrived = RocketsInCloud() == 5;
        Restart();
        Settle();
        EXPECT_FALSE(Popup());
        EXPECT_EQ(SavedGame()->Metadata().IsSyncedWith("games-robin"), arrived);
        SaveNow(6);
        EXPECT_EQ(RocketsInCloud(), 6);
    }

    // Another device's save went up after it: that is a choice to make.
    firstUpload("Another save since");
    loseAnswer();
    // This replaces the 5 in the cloud, so the object there is no longer the one that this device
    // sent.
    Plant(9);
    Restart();
    Settle();
    EXPECT_TRUE(Popup());
    EXPECT_EQ(RocketsInCloud(), 9);
}

TEST_F(CloudSave, NoFailureAtAnyPointOfASignInCostsEitherSave) {
    Plant(9);
    // The device's account is kept out while the game boots, so that the first round of the sweep
    // starts from a sign-in of its own, like the later ones.
    Platform::SetCondition("games", "off");
    Boot(SaveWith(4));
    Settle();
    Platform::SetCondition("games", "on");

    const std::pair<std::string, std::string> faults[]{{"network", "off"}, {"games", "off"},       {"games", "no-code"},
                                                       {"auth", "off"},    {"storage", "garbled"}, {"storage", "off"},
                                                       {"web", "off"}};
    constexpr int Frames = 10;
    for (const auto& [service, state] : faults) {
        // Each sign-in gets ten frames in all, split by the fault. With frame 3, three pass
        // undisturbed and seven with the service failing. With frame 10 the fault comes after the
        // whole sign-in, when the popup must already be there.
        for (int frame = 0; frame <= Frames; ++frame) {
            SCOPED_TRACE(fmt::format("{} {} after {} frames", service, state, frame));
            DeviceAccount().StartSignIn(true);
            Step(frame);
            Platform::SetCondition(service, state);
            Step(Frames - frame);
            // A sweep that ended before the download would prove nothing.
            EXPECT_TRUE(frame < Frames || Popup());
            Platform::SetCondition(service, "on");
            // Even a forced save must not go over the nine launches while the player has not
            // chosen.
            Session().Save(true);
            Step(Frames);
            ASSERT_EQ(RocketsInCloud(), 9);
            ASSERT_EQ(RocketsOnDisk(), 4);

            // These steps bring the next round back to the same start. A popup left over would
            // also satisfy the next check that the download was reached.
            DeviceAccount().SignOut(true);
            CloudPersistence::WipeFileCache();
            if (Popup()) {
                Popup()->Object().Destroy();
            }
        }
    }
}

TEST_F(CloudSave, FailedUploadLeavesAWholeSaveOnBothSides) {
    Boot(SaveWith(4));
    Settle();
    SaveNow(4);
    int rockets = 4;
    for (const std::string state : {"off", "mute"}) {
        for (int frame = 0; frame < 3; ++frame) {
            const int before = RocketsInCloud();
            Session().Model().totalRocketsLaunched = ++rockets;
            Session().Save(true);
            // Changed straight after the save was asked for: an upload that read the model late
            // would carry 1000 and fail the check below.
            Session().Model().totalRocketsLaunched = 1000;
            Step(frame);
            Platform::SetCondition("storage", state);
            Step(4);
            Platform::SetCondition("storage", "on");
            EXPECT_TRUE(RocketsInCloud() == before || RocketsInCloud() == rockets) << state << frame;
            // The disk must not fall behind the save just made, but it may be ahead, as the
            // running model already stands at 1000.
            EXPECT_GE(RocketsOnDisk(), rockets);
        }
    }
    // Two states with three frames each raise the count from 4 to 10, so 20 is new to the cloud
    // and shows that uploads work again.
    SaveNow(20);
    EXPECT_EQ(RocketsInCloud(), 20);
}

TEST_F(CloudSave, CloudDiskThatFailsAtAnyPointOfAnUploadKeepsAWholeSave) {
    FlakyDisk disk(Engine::Application::CloudFolder() / "Storage");
    Boot(SaveWith(4));
    Settle();
    SaveNow(4);
    int changes = 0;
    // Each round lets the cloud's disk get one change further before it fails, until an upload
    // gets through and the cloud shows 5. The limit of 10 ends the loop if none does.
    for (; RocketsInCloud() == 4 && changes < 10; ++changes) {
        disk.FailAfter(changes, std::errc::io_error);
        SaveNow(5);
        disk.CutPower(true);
        EXPECT_EQ(RocketsOnDisk(), 5);
    }
    // The count includes the round that got through, so more than 2 means that the upload was
    // broken off at two different points at least.
    EXPECT_GT(changes, 2);
    EXPECT_EQ(RocketsInCloud(), 5);
}

TEST_F(CloudSave, CheckThatGotNoAnswerIsRepeated) {
    Plant(9);
    Platform::SetCondition("storage", "off");
    Boot(SaveWith(4));
    Settle();
    Platform::SetCondition("storage", "on");
    // Storage answers again, but this account's cloud save has not been checked yet, so even a
    // forced save must leave the 9 alone. The check is then repeated with no restart or new
    // sign-in.
    SaveNow(4);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(PlayUntil([] { return Popup() != nullptr; }, 62));
    EXPECT_EQ(RocketsInCloud(), 9);
}

TEST_F(CloudSave, UnreadableObjectNeitherComesDownNorIsWrittenOver) {
    Platform::SetCondition("games", "off");
    Boot(SaveWith(4));
    Settle();
    Platform::SetCondition("games", "on");
    using Engine::Gzip::Compress;
    // The samples go from bytes that are no gzip, over JSON that breaks off and a bare null, to an
    // object with no fields.
    for (const std::string& bytes : {std::string("junk"), Compress("{\"id\":"), Compress("null"), Compress("{}")}) {
        PlantBytes(bytes);
        DeviceAccount().StartSignIn(true);
        Settle();
        SaveNow(4);
        EXPECT_FALSE(Popup());
        // Compares raw bytes, because counting the launches would need an object that can be read.
        EXPECT_EQ(StoredBytes(), bytes);
        DeviceAccount().SignOut(true);
    }
}

/// The mirror of the cloud save and the friends' cache are copies of what the cloud keeps.
TEST_F(CloudSave, CachesThatCannotBeWrittenAreLoggedAndNeverToldAsTheSave) {
    for (const std::string file : {CloudPersistence::LocalFilePath, SocialUserLocalStorage::LOCAL_FILE_NAME}) {
        // A folder with something in it cannot be replaced by a file, so writes of these two
        // caches fail while the save itself can still be written.
        std::filesystem::create_directories(PersistenceFileManager::GetFullPath(file) / "inside");
    }
    int toldFailures = 0;
    PersistenceFileManager::OnWriteFailed.Add(this, [&](PersistenceFileManager::WriteFailure) { ++toldFailures; });
    Plant(9);
    Boot(SaveWith(4));
    Settle();
    ASSERT_TRUE(Popup()) << "the cloud save came down, and its mirror was written";
    JoinSocialNetwork();
    SaveNow(5);
    EXPECT_EQ(RocketsOnDisk(), 5);
    EXPECT_EQ(toldFailures, 0);
    EXPECT_TRUE(Engine::Scenes::FindAll<SimplePopup>().empty());
    for (const char* file : {"Cloud/CloudSave.json could not", "socialCache.json could not"}) {
        EXPECT_TRUE(WasLogged(file)) << file;
    }
}

TEST_F(CloudSave, NewGameAfterAReloadDoesNotGoUpUnasked) {
    Boot(SaveWith(9));
    Settle();
    SaveNow(9);
    // An hour is well beyond the 550 seconds that suffice in the pacing test, so it is not the
    // pacing that keeps the new game from going up.
    Engine::WallClock::Advance(Engine::TimeSpan::FromHours(1));
    ApplicationSession::ReloadWithNewSave(nullptr);
    AwaitReload();
    EXPECT_TRUE(Popup());
    EXPECT_EQ(RocketsInCloud(), 9);
}

TEST_F(CloudSave, NewGameInPlaceOfAnAbandonedSaveDoesNotInheritItsStamp) {
    Plant(9);
    const auto ancient = SaveWith(4);
    ancient->Model().SetVersionProperty(SemanticVersion("1.0.0"));
    // The stamp says that this save is in step with games-robin. A new game that inherited it
    // could go over the nine launches without a question.
    ancient->Metadata().Update({.customData = {{"Device Id", "this phone"}, {"User Id", "games-robin"}}});
    Boot(ancient);
    Settle();
    SaveNow(0);
    EXPECT_TRUE(Popup());
    EXPECT_EQ(RocketsInCloud(), 9);
}

TEST_F(CloudSave, LateAnswerDoesNotVouchForTheSaveThatWasLoadedMeanwhile) {
    Boot(SaveWith(9));
    Settle();
    // Nothing is played between this and the reload, so the answer to the upload of 9 comes when
    // the save with 4 has taken its place. It must not stamp that one.
    Session().Save(true);
    ApplicationSession::ReloadWithNewSave(SaveWith(4));
    AwaitReload();
    EXPECT_FALSE(SavedGame()->Metadata().HasValue());
    EXPECT_TRUE(Popup());
    EXPECT_EQ(RocketsInCloud(), 9);
}

TEST_F(CloudSave, AnotherAccountsMirrorAndStampCountForNothing) {
    Plant(9, "games-kim");
    Boot(SaveWith(4));
    Settle();
    SaveNow(5);

    SetAccounts(R"({"gamesPlayer": "sam"})");
    Restart();
    Settle();
    EXPECT_FALSE(Popup());
    // The save is not forced, so it also shows that Robin's recent upload does not slow down
    // Sam's.
    SaveNow(6, false);
    EXPECT_EQ(RocketsInCloud("games-sam"), 6);

    SetAccounts(R"({"gamesPlayer": "kim"})");
    Restart();
    Settle();
    ASSERT_TRUE(Popup());

    // The choice was about Kim's save, so it allows nothing once Robin is signed in and has not been checked.
    SetAccounts("{}");
    // With storage off, the check after Robin's sign-in gets no answer, while the popup about
    // Kim's save is still open.
    Platform::SetCondition("storage", "off");
    DeviceAccount().SignOut(false);
    EXPECT_TRUE(Finish(DeviceAccount().SignIn(true)));
    Platform::SetCondition("storage", "on");
    Choose("Local");
    SaveNow(7);
    // Robin's cloud still holds the 5 from the start of the test: neither Sam's 6 nor the 7 has
    // reached it.
    EXPECT_EQ(RocketsInCloud("games-robin"), 5);
    EXPECT_EQ(RocketsInCloud("games-kim"), 9);
}

TEST_F(CloudSave, SocialAccountAloneHasNone) {
    Platform::SetCondition("games", "off");
    Boot(SaveWith(4));
    JoinSocialNetwork();
    // Makes sure that somebody is signed in, as otherwise an empty cloud would prove nothing.
    ASSERT_EQ(Me().FirebaseId(), "social-1000");
    SaveNow(5);
    EXPECT_EQ(RocketsInCloud("social-1000"), None);
}

TEST_F(CloudSave, IdsThatWouldLeadElsewhereAreRefused) {
    // The id becomes part of a path, where user/ followed by ../games-robin would lead out of the
    // user folder.
    for (const std::string id : {"", ".", "..", "../games-robin", "a\\b"}) {
        EXPECT_THROW(PersistenceCloudStorageHandler("user/", id), std::invalid_argument) << id;
    }
}

TEST_F(CloudSave, ObsoleteAccountsSaveIsRestoredAndTheDevicesAccountComesBack) {
    // The model is cut out as plain JSON and not read into GameSaveModel, so the cloud gets it in
    // its older form.
    PlantBytes(Engine::Gzip::Compress(Engine::Data::FromJson(SampleSaveText("Version1.12")).Find("model")->ToJson()),
               "G1001");
    const std::string obsoleteBytes = StoredBytes("G1001");
    Boot(SaveWith(4));
    Settle();
    SaveNow(4);

    const auto restored = Finish(FirebaseMigration::TryRestoreIOSObsoleteSave());
    Settle();
    ASSERT_TRUE(restored);
    EXPECT_EQ(Rockets(restored->Model()), Rockets(SampleSave("Version1.12")->Model()));
    EXPECT_EQ(restored->Model().VersionProperty(), ApplicationSession::Version());
    EXPECT_EQ(Me().FirebaseId(), "games-robin");
    EXPECT_FALSE(Popup());

    SaveNow(5);
    EXPECT_EQ(RocketsInCloud(), 5);
    // The bytes are compared to show that the restore and the later upload left the old account's
    // object as it was.
    EXPECT_EQ(StoredBytes("G1001"), obsoleteBytes);

    // A restore that fails must bring the device's own account back too, just like one that
    // succeeds.
    Platform::SetCondition("storage", "off");
    EXPECT_FALSE(Finish(FirebaseMigration::TryRestoreIOSObsoleteSave()));
    EXPECT_EQ(Me().FirebaseId(), "games-robin");
}

} // namespace
