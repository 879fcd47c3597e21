/*
 * Checks what becomes of the save on disk when writes stop halfway, files are damaged, replaced,
 * linked, locked or cannot be opened. The pattern is to put bytes in the save folder, let
 * Persistence load or flush, then compare the files and the rocket count that a fresh load gives.
 * That count serves as the mark of which save was read: each writer uses another number, and 0
 * means a new game. Writes go through the worker's queue, so a test drains it before it looks at
 * or changes files directly. Persistence is shared by all tests and passes, and has to be unloaded
 * before another file can be read.
 */
#include "app/ApplicationSession.h"
#include "app/GameSettingsModel.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Gzip.h"
#include "engine/system/Launch.h"
#include "engine/system/Preferences.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "support/FlakyDisk.h"
#include "support/GameTest.h"
#include "support/Unopenable.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <thread>

namespace {

const std::string MainFile = "ActiveSave.json";
// A write cut short can leave this file behind. A start turns to it only when the save itself is
// missing or damaged.
const std::string TempFile = "ActiveSave.json.tmp";

// The helpers are static because they keep nothing of their own: the state lies in Persistence,
// the worker's queue and the save folder.
class SaveFile : public GameTest {
protected:
    // The text of an otherwise default game, so a test can tell one save from another by the count
    // alone.
    static std::string SaveWith(int rockets) {
        GameSaveFile save;
        save.Model().gameSessionModel.totalRocketsLaunched = rockets;
        return save.ToJson();
    }

    // Draining comes first: a write still in the queue would otherwise land on top of these bytes
    // later. The bytes go straight to the file, past the game's own way of saving.
    static void Put(const std::string& file, const std::string& bytes) {
        Engine::Worker::Drain();
        Engine::Files().CreateFolders(PersistenceFileManager::DefaultDirectory());
        Engine::Files().Write(PersistenceFileManager::GetFullPath(file), bytes);
    }

    // Gives nothing when there is no file, which is how the tests check for absence. The drain
    // makes sure that the flushes before it have reached the disk.
    static std::optional<std::string> Contents(const std::string& file) {
        Engine::Worker::Drain();
        return Engine::Files().Read(PersistenceFileManager::GetFullPath(file));
    }

    // Asking for the session loads the save if none is loaded, so after Unload this first meets
    // whatever is on disk, and only then sets the count and writes.
    static void Flush(int rockets) {
        Persistence::GetGameSession().totalRocketsLaunched = rockets;
        Persistence::Flush(false);
    }

    // Unload drops the game in memory, so the getter has to load it from disk again. It stands for
    // a restart without booting the whole application.
    static int RocketsAtNextStart() {
        Persistence::Unload();
        return Persistence::GetGameSession().totalRocketsLaunched;
    }
};

// Loading with no save fills in the version and device but must leave the disk alone. Of the two
// flushes the later one counts, and no temporary file stays behind.
TEST_F(SaveFile, NewGameIsWrittenOnlyByItsFirstFlush) {
    Persistence::Load();
    EXPECT_EQ(Persistence::LoadedVersion(), SemanticVersion("1.31.0"));
    EXPECT_EQ(Persistence::LocalMeta()->DeviceId(), Engine::Device::UniqueId());
    EXPECT_FALSE(Contents(MainFile));

    Flush(1);
    Flush(2);
    EXPECT_EQ(RocketsAtNextStart(), 2);
    EXPECT_FALSE(Contents(TempFile));
}

// Fails the second write at step 0, then 1, and so on, each time with a fresh disk, until a write
// gets through without meeting the fault. Every earlier pass has to end with count 1 or 2, since 0
// would mean that both saves were lost.
TEST_F(SaveFile, WriteThatStopsAtAnyStepLeavesTheOldSaveOrTheNew) {
    enum class Aftermath { ProcessEnds, PowerCut, PowerCutKeepingNames };
    ExpectError("flaky disk");
    for (const Aftermath aftermath : {Aftermath::ProcessEnds, Aftermath::PowerCut, Aftermath::PowerCutKeepingNames}) {
        // There is no upper bound because the number of steps belongs to the write. The break
        // below ends the loop at the first pass in which the fault was never reached.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(fmt::format("aftermath {}, step {}", static_cast<int>(aftermath), step));
            FlakyDisk disk;
            Persistence::Unload();
            Flush(1);

            disk.FailAfter(step, std::errc::io_error);
            Flush(2);
            disk.Recover();
            // When only the process ends, the files stay as the failed write left them. The other
            // two cases cut the power as well, and differ in the flag given to the disk.
            if (aftermath != Aftermath::ProcessEnds) {
                disk.CutPower(aftermath == Aftermath::PowerCutKeepingNames);
            }

            const int rockets = RocketsAtNextStart();
            if (!disk.HasFailed()) {
                EXPECT_EQ(rockets, 2) << "a finished write must survive";
                // Reaching this point at step 4 or later shows that steps 0 to 3 were each hit by
                // a fault. A smaller number would mean that the loop tested next to nothing.
                EXPECT_GE(step, 4);
                break;
            }
            EXPECT_TRUE(rockets == 1 || rockets == 2);
        }
    }
    Step();
}

// Only a temporary file exists, so the start has to recover from it. The game must come up with 7
// although the disk fails during the recovery, and again after the power cut that follows.
TEST_F(SaveFile, RecoveryThatStopsAtAnyStepCanBeRepeated) {
    ExpectError("flaky disk");
    for (int step = 0; step < 3; ++step) {
        FlakyDisk disk;
        Put(TempFile, SaveWith(7));
        // File and folder are both synced so that the power cut below cannot take the test's own
        // setup away. What is lost after this is the recovery's doing.
        Engine::Files().Sync(PersistenceFileManager::GetFullPath(TempFile));
        Engine::Files().Sync(PersistenceFileManager::DefaultDirectory());

        disk.FailAfter(step, std::errc::io_error);
        EXPECT_EQ(RocketsAtNextStart(), 7);
        disk.CutPower(false);
        EXPECT_EQ(RocketsAtNextStart(), 7);
    }
}

// With 3 in the save and 4 in the temporary file, the save wins. That start leaves the temporary
// file where it is, because the next one, with the save damaged, still finds 4 in it.
TEST_F(SaveFile, TemporaryFileCountsOnlyWithoutAReadableSave) {
    Put(MainFile, SaveWith(3));
    Put(TempFile, SaveWith(4));
    EXPECT_EQ(RocketsAtNextStart(), 3);

    ExpectError("Failed to read ActiveSave.json");
    Put(MainFile, "damaged");
    EXPECT_EQ(RocketsAtNextStart(), 4);
    // The temporary file is gone by now, so the second 4 below can only come from the save that
    // took its place.
    EXPECT_FALSE(Contents(TempFile));
    EXPECT_EQ(RocketsAtNextStart(), 4);
    EXPECT_EQ(Contents("ActiveSave.json.unreadable-1"), "damaged");
}

TEST_F(SaveFile, UnreadableFileIsKeptAside) {
    ExpectError("Failed to read ActiveSave.json");
    const std::string good = SaveWith(9);
    // These break at different depths: no JSON at all, JSON of the wrong shape, a save cut in
    // half, a missing or senseless version, and a list that is a number. The one with 9 rockets
    // but no version must still load as 0, since a save is taken whole or not at all.
    const std::vector<std::string> unreadable{
        "",
        "{}",
        "null",
        "[]",
        good.substr(0, good.size() / 2),
        R"({"metadata":{},"model":null})",
        R"({"model":{"GameSessionModel":{"TotalRocketsLaunched":9}}})",
        R"({"model":{"Version":{}}})",
        R"({"model":{"Version":{"versionText":"one"}}})",
        R"({"model":{"Version":{"versionText":"1.31.0"},"gameInfoModelsList":7}})",
    };
    // The folder is not emptied between passes, so the number of the kept file grows: the empty
    // file becomes unreadable-1 and the last entry unreadable-10. No earlier copy may be written
    // over.
    int backups = 0;
    for (const std::string& bytes : unreadable) {
        SCOPED_TRACE(bytes);
        Put(MainFile, bytes);
        EXPECT_EQ(RocketsAtNextStart(), 0);
        // Saves the new game in the place that the unreadable file left, which is why the last
        // line of the pass finds 1 and not 0.
        Flush(1);
        EXPECT_EQ(Contents(fmt::format("ActiveSave.json.unreadable-{}", ++backups)), bytes);
        EXPECT_EQ(RocketsAtNextStart(), 1);
    }
}

// Opening a pipe for reading normally blocks until someone opens it for writing, so a load that
// simply opened the save would hang the start.
TEST_F(SaveFile, APipeInPlaceOfTheSaveIsSetAsideWithoutWaitingForAWriter) {
    ExpectError("not a plain file");
    const std::filesystem::path path = PersistenceFileManager::GetFullPath(MainFile);
    Engine::Files().CreateFolders(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::atomic<bool> isLoaded = false;
    // Should the load wait for a writer, one comes and goes after a while, and the time shows it.
    std::jthread unstick([&] {
        // Thirty waits of 100 ms make about 3 seconds, more than the 2 allowed below. A load that
        // blocks is thus freed in the end and fails on time instead of hanging the test run.
        for (int tenth = 0; tenth < 30 && !isLoaded; ++tenth) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!isLoaded) {
            // O_NONBLOCK keeps this thread from getting stuck itself: with a reader waiting the
            // open succeeds and frees it, and with none it fails at once.
            close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RocketsAtNextStart(), 0);
    // Lets the helper thread finish early, as its destructor joins it at the end of the test.
    isLoaded = true;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    Flush(1);
    // The pipe itself was renamed, not copied or read, and a plain save can now be written under
    // the old name.
    EXPECT_TRUE(std::filesystem::is_fifo(path.string() + ".unreadable-1"));
    EXPECT_EQ(RocketsAtNextStart(), 1);
}

// If the write opened the temporary name as it stands, the bytes would go through the link into
// the other file. The link has to be removed and a new file made.
TEST_F(SaveFile, ALinkPlantedAtTheTemporaryNameIsReplacedAndNeverWrittenThrough) {
    Flush(1);
    ASSERT_TRUE(Contents(MainFile));
    const std::filesystem::path elsewhere = Engine::Application::DataFolder() / "Elsewhere.txt";
    Engine::Files().Write(elsewhere, "not the game's");
    std::filesystem::create_symlink(elsewhere, PersistenceFileManager::GetFullPath(TempFile));
    Flush(2);
    EXPECT_FALSE(Contents(TempFile));
    EXPECT_EQ(Engine::Files().Read(elsewhere), "not the game's");
    // A link that had been renamed into place along with the write would show up here as the save.
    EXPECT_FALSE(std::filesystem::is_symlink(PersistenceFileManager::GetFullPath(MainFile)));
    EXPECT_EQ(RocketsAtNextStart(), 2);
}

// A file that cannot be opened may hold a good save, unlike one that was read and found damaged.
// So the start is refused, nothing is moved or written, and the same files must load once the
// fault is over.
TEST_F(SaveFile, ASaveThatCannotBeOpenedRefusesTheStartAndIsLeftAsItIsForTheNextOne) {
    struct Case {
        const char* what;
        // Without a value, the file is not there at all.
        std::optional<std::string> main;
        std::optional<std::string> temporary;
        std::string unopenable;
        // The count expected from the same files after the fault has gone.
        int rocketsOnceOpened;
    };
    const std::string damaged = "{\"model\":";
    // In the second row the temporary file holds 4 but must not stand in for the save that cannot
    // be opened, hence 3. In the last two rows the save is missing or damaged, so the start
    // depends on the temporary file, and a fault there counts just as much.
    const Case cases[]{
        {"the save", SaveWith(3), std::nullopt, MainFile, 3},
        {"the save, beside a temporary file", SaveWith(3), SaveWith(4), MainFile, 3},
        {"the temporary file of a missing save", std::nullopt, SaveWith(4), TempFile, 4},
        {"the temporary file of a damaged save", damaged, SaveWith(4), TempFile, 4},
    };
    for (const Case& test : cases) {
        // Five errors for each of the four cases make twenty passes. None of these errors says
        // that the file is missing, which would lead to a new game.
        for (const std::errc error :
             {std::errc::permission_denied, std::errc::operation_not_permitted, std::errc::io_error,
              std::errc::too_many_files_open, std::errc::not_enough_memory}) {
            SCOPED_TRACE(fmt::format("{}: {}", test.what, std::make_error_code(error).message()));
            // The game of the last pass is dropped before its folder is deleted, so that this pass
            // starts from its own files.
            Persistence::Unload();
            std::filesystem::remove_all(PersistenceFileManager::DefaultDirectory());
            for (const auto& [file, bytes] : {std::pair(MainFile, test.main), std::pair(TempFile, test.temporary)}) {
                if (bytes) {
                    Put(file, *bytes);
                }
            }
            {
                // The fault lasts to the end of this block. The checks after it read the same
                // files normally.
                const Unopenable fault(PersistenceFileManager::GetFullPath(test.unopenable), error);
                // The start asks first, before anything of the game is there.
                EXPECT_THROW(Persistence::RequireOpenable(), Engine::StartRefusal);
                // Caught by hand, not with EXPECT_THROW, because the term, the arguments and the
                // text of the refusal are compared as well.
                try {
                    Persistence::Load();
                    ADD_FAILURE() << "the start went on";
                } catch (const Engine::StartRefusal& refusal) {
                    const std::string path = PersistenceFileManager::GetFullPath(test.unopenable).string();
                    const std::string reason = std::make_error_code(error).message();
                    EXPECT_EQ(refusal.Term(), "save_unopenable_description");
                    EXPECT_EQ(refusal.Arguments(), (std::vector{path, reason}));
                    EXPECT_THAT(refusal.what(),
                                testing::HasSubstr(fmt::format("{} cannot be opened: {}", path, reason)));
                }
                // After a refused load there is no game in memory, so a flush must find nothing to
                // write. Otherwise an empty game would replace the save that could not be opened.
                Persistence::Flush(false);
                EXPECT_FALSE(Persistence::GameSaveFile());
            }
            EXPECT_EQ(Contents(MainFile), test.main);
            EXPECT_EQ(Contents(TempFile), test.temporary);
            // Set-aside names are for files that were read and made no sense. This one was never
            // read.
            EXPECT_FALSE(Contents("ActiveSave.json.unreadable-1"));
            ExpectError("Failed to read ActiveSave.json");
            EXPECT_EQ(RocketsAtNextStart(), test.rocketsOnceOpened);
        }
    }
}

/// A player may keep the save in a synced folder, with a link to it in its place.
TEST_F(SaveFile, ASaveBehindALinkToAPlainFileIsWrittenInPlaceAndEveryOtherLinkAsBefore) {
    namespace fs = std::filesystem;
    // The first half follows a link to a good save, where writes must land in the target and the
    // link must stay. The second half plants links that lead to no usable save, which are set
    // aside like any unreadable file.
    const fs::path main = PersistenceFileManager::GetFullPath(MainFile);
    const fs::path synced = Engine::Application::DataFolder() / "Synced";
    const fs::path target = synced / "Save.json";
    fs::create_directories(synced);
    fs::create_directories(main.parent_path());
    Engine::Files().Write(target, SaveWith(3));
    fs::create_symlink(target, main);
    EXPECT_EQ(RocketsAtNextStart(), 3);
    // Two writes in a row, as the first could work by replacing the link, and only the second
    // would then show that the target is no longer reached.
    Flush(4);
    Flush(5);
    Engine::Worker::Drain();
    EXPECT_TRUE(fs::is_symlink(main));
    EXPECT_EQ(fs::read_symlink(main), target);
    EXPECT_EQ(PersistenceFileManager::Read<GameSaveFile>(MainFile)->Model().gameSessionModel.totalRocketsLaunched, 5);
    // symlink_status looks at the name itself, so even a dangling link left there would be
    // noticed. Neither the target's folder nor the save's may keep a temporary file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target.string() + ".tmp")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(main.string() + ".tmp")));
    // A temporary file planted beside the target is replaced, never written through.
    const fs::path elsewhere = Engine::Application::DataFolder() / "Elsewhere.txt";
    Engine::Files().Write(elsewhere, "not the game's");
    // For a linked save the temporary name is formed from the target, not from the link, so this
    // is the name that the next write uses.
    fs::create_symlink(elsewhere, target.string() + ".tmp");
    Flush(6);
    Engine::Worker::Drain();
    EXPECT_EQ(Engine::Files().Read(elsewhere), "not the game's");
    EXPECT_EQ(RocketsAtNextStart(), 6);
    EXPECT_TRUE(fs::is_symlink(main));

    ExpectError("Failed to read ActiveSave.json");
    const std::pair<const char*, std::function<void()>> others[]{
        {"a dangling link", [&] { fs::create_symlink(synced / "Nowhere.json", main); }},
        {"a link to a folder", [&] { fs::create_symlink(synced, main); }},
        {"a link to a damaged save",
         [&] {
             Engine::Files().Write(target, "damaged");
             fs::create_symlink(target, main);
         }},
    };
    for (const auto& [what, plant] : others) {
        SCOPED_TRACE(what);
        Persistence::Unload();
        fs::remove_all(main.parent_path());
        fs::create_directories(main.parent_path());
        Engine::Files().Write(target, SaveWith(3));
        plant();
        // Read only after the link is planted, because the last case damages the target while
        // planting. The target must then keep those very bytes.
        const std::string before = *Engine::Files().Read(target);
        EXPECT_EQ(RocketsAtNextStart(), 0);
        EXPECT_TRUE(fs::is_symlink(main.string() + ".unreadable-1")) << "the link is kept, and told of";
        EXPECT_TRUE(PersistenceFileManager::IsSetAsideUntold(MainFile));
        Flush(1);
        Engine::Worker::Drain();
        // The new game goes into a plain file of its own. If it had followed the old link, it
        // would have created Nowhere.json or changed the target.
        EXPECT_EQ(fs::symlink_status(main).type(), fs::file_type::regular);
        EXPECT_EQ(Engine::Files().Read(target), before) << "the link's target is left alone";
        EXPECT_FALSE(fs::exists(synced / "Nowhere.json"));
        EXPECT_TRUE(fs::is_directory(synced));
        EXPECT_EQ(RocketsAtNextStart(), 1);
    }
}

/// Whether some other process, or another open file of this one, holds the lock on the file.
bool IsLockedAgainstOthers(const std::filesystem::path& file) {
    // flock belongs to the open file, not to the process, so a second open here competes even with
    // a lock that this process holds. A lock that is won is given up again by the close. A file
    // that cannot be opened counts as not locked.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool isLocked = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return isLocked;
}

/// Two data folders may lead to one save, as through links into one synced folder: the second copy is refused.
TEST_F(SaveFile, TheFileThatASaveIsReadFromIsPlayedByOneCopyAloneAndStaysLockedOverEachWrite) {
    namespace fs = std::filesystem;
    // Plays the other copy by holding a lock through a descriptor of its own. Each case first
    // expects a refusal with the file untouched, then a normal start once that lock is gone.
    const fs::path main = PersistenceFileManager::GetFullPath(MainFile);
    const fs::path target = Engine::Application::DataFolder() / "Synced" / "Save.json";
    struct Case {
        const char* what;
        fs::path file;
        /// What the other copy holds.
        fs::path locked;
        // A plain save is refused with its own path as the only argument, a linked one with the
        // target first and then the link.
        std::string term;
        std::vector<std::string> arguments;
    };
    const Case cases[]{
        {"a plain save", main, main, "save_in_use_description", {main.string()}},
        {"a link", target, target, "linked_save_in_use_description", {target.string(), main.string()}},
        // A sync tool's rename over the file leaves the other copy's lock on the file before, and the lock file alone.
        {"a link whose file was replaced since",
         target,
         target.string() + ".lock",
         "linked_save_in_use_description",
         {target.string(), main.string()}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Persistence::Unload();
        fs::remove_all(main.parent_path());
        fs::remove_all(target.parent_path());
        fs::create_directories(main.parent_path());
        fs::create_directories(target.parent_path());
        const std::string saved = SaveWith(3);
        Engine::Files().Write(test.file, saved);
        if (test.file != main) {
            fs::create_symlink(test.file, main);
        }
        {
            // O_CREAT matters for the last case, where the lock file does not exist yet. In the
            // others the save is already there and is opened as it is.
            const int otherCopy = open(test.locked.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
            try {
                Persistence::RequireOpenable();
                ADD_FAILURE() << "the second copy started";
            } catch (const Engine::StartRefusal& refusal) {
                EXPECT_EQ(refusal.Term(), test.term);
                EXPECT_EQ(refusal.Arguments(), test.arguments);
            }
            // The lock ends with its only descriptor, so the same call that was refused has to
            // succeed next.
            close(otherCopy);
        }
        EXPECT_EQ(Engine::Files().Read(test.file), saved);

        Persistence::RequireOpenable();
        EXPECT_TRUE(IsLockedAgainstOthers(test.file));
        // Both are held: the save itself and the lock file beside it. The lock file is not
        // replaced along with the save, so it still guards when a rename has put another file
        // under the save's name.
        EXPECT_TRUE(IsLockedAgainstOthers(test.file.string() + ".lock"));
        EXPECT_EQ(RocketsAtNextStart(), 3);
        // Each write locks the file that takes the save's place before it does, so that no other copy gets in between.
        Flush(4);
        // The write has to be finished first, or the check could look at the file from before it.
        Engine::Worker::Drain();
        EXPECT_TRUE(IsLockedAgainstOthers(test.file));
        EXPECT_TRUE(IsLockedAgainstOthers(test.file.string() + ".lock"));
        EXPECT_EQ(RocketsAtNextStart(), 4);
        // Must not throw: a copy that already has the save loaded is not refused on its own
        // account.
        Persistence::RequireOpenable();
    }
}

/// A link that is pointed elsewhere during play is not written through: the game goes on saving where it read.
TEST_F(SaveFile, ASaveWhoseLinkLeadsElsewhereSinceIsWrittenWhereItWasReadAndThePlayerTold) {
    namespace fs = std::filesystem;
    const fs::path main = PersistenceFileManager::GetFullPath(MainFile);
    const fs::path target = Engine::Application::DataFolder() / "Synced" / "Save.json";
    const fs::path text = Engine::Application::DataFolder() / "Notes.txt";
    std::vector<std::pair<std::string, std::string>> told;
    // The handler refers to a local list, so it is removed under the same key at the end of the
    // test, before that list is gone.
    PersistenceFileManager::OnLinkLeadsElsewhere.Add(
        this, [&told](const std::string& link, const std::string& file) { told.emplace_back(link, file); });
    const std::pair<const char*, std::function<void()>> changes[]{
        {"to a text file", [&] { fs::create_symlink(text, main); }},
        {"replaced by a plain file", [&] { Engine::Files().Write(main, "not the game's"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Persistence::Unload();
        told.clear();
        fs::remove_all(main.parent_path());
        fs::create_directories(main.parent_path());
        fs::create_directories(target.parent_path());
        Engine::Files().Write(target, SaveWith(3));
        Engine::Files().Write(text, "not the game's");
        fs::create_symlink(target, main);
        // Loads through the link and so settles where this game is saved from now on: in the
        // target, whatever becomes of the link.
        EXPECT_EQ(Persistence::GetGameSession().totalRocketsLaunched, 3);

        // Removes the link only, as remove does not follow it. The change then puts something else
        // under the save's name.
        fs::remove(main);
        change();
        Flush(4);
        Engine::Worker::Drain();
        Step();
        EXPECT_EQ(Engine::Files().Read(text), "not the game's");
        EXPECT_EQ(Engine::Files().Read(main), "not the game's") << "nothing is written through the name";
        // The path is relative to the save folder, so this reads the target directly, without the
        // name that now leads elsewhere.
        EXPECT_EQ(PersistenceFileManager::Read<GameSaveFile>("../Synced/Save.json")
                      ->Model()
                      .gameSessionModel.totalRocketsLaunched,
                  4);
        // Exactly one notice, naming the link first and then the file that is really written.
        EXPECT_EQ(told, (std::vector{std::pair(main.string(), target.string())}));
    }
    PersistenceFileManager::OnLinkLeadsElsewhere.RemoveAll(this);
}

/// Another program may put a file in the save's place while the game runs, as a sync tool brings another device's save:
/// it is kept as it came, and the player told, before the game goes on saving its own.
TEST_F(SaveFile, AFileThatArrivesInTheSavesPlaceIsKeptAndToldBeforeTheGameWritesItsOwn) {
    namespace fs = std::filesystem;
    // Runs five arrivals against a plain and a linked save, ten passes in all. What counts as an
    // arrival is decided at the next flush, and the foreign file is kept beside the real save,
    // with the number 1.
    const fs::path main = PersistenceFileManager::GetFullPath(MainFile);
    const fs::path target = Engine::Application::DataFolder() / "Synced" / "Save.json";
    // Named after the save's own path even when the save is a link, whereas the kept file lies
    // beside the link's target.
    const fs::path note = main.string() + ".arrived.untold";
    std::vector<std::pair<std::string, std::string>> told;
    PersistenceFileManager::OnSaveArrived.Add(
        this, [&told](const std::string& file, const std::string& kept) { told.emplace_back(file, kept); });
    // What arrives, if anything, and how.
    struct Arrival {
        const char* what;
        std::function<void(const fs::path&)> arrive;
        // Without a value, nothing is to be kept and the player hears nothing.
        std::optional<std::string> kept;
    };
    // Writes beside the save and renames over it, so the name leads to a different file at one
    // stroke. The bytes are copied into the inner function, as it runs long after this call.
    const auto renameOver = [](const std::string& bytes) {
        return [bytes](const fs::path& file) {
            Engine::Files().Write(file.string() + ".part", bytes);
            fs::rename(file.string() + ".part", file);
        };
    };
    const std::string other = SaveWith(300);
    // The fourth case brings back the same bytes in a different file and is no arrival, so a new
    // file alone is not enough to count. The second changes the bytes without a rename and does
    // count.
    const Arrival arrivals[]{
        {"another save, renamed over it", renameOver(other), other},
        {"another save, written into it", [&](const fs::path& file) { Engine::Files().Write(file, other); }, other},
        {"a file that is no save", renameOver("not a save"), "not a save"},
        {"the game's own save, brought back",
         [&](const fs::path& file) { renameOver (*Engine::Files().Read(file))(file); }, std::nullopt},
        {"nothing, as it was deleted", [](const fs::path& file) { fs::remove(file); }, std::nullopt},
    };
    for (const auto& [where, file] : {std::pair("a plain save", main), std::pair("a linked save", target)}) {
        for (const Arrival& arrival : arrivals) {
            SCOPED_TRACE(std::string(where) + ", " + arrival.what);
            Persistence::Unload();
            told.clear();
            fs::remove_all(main.parent_path());
            fs::remove_all(target.parent_path());
            fs::create_directories(main.parent_path());
            fs::create_directories(target.parent_path());
            Engine::Files().Write(file, SaveWith(3));
            if (file != main) {
                fs::create_symlink(file, main);
            }
            EXPECT_EQ(Persistence::GetGameSession().totalRocketsLaunched, 3);
            // Its own writes, each a new file, are never taken for one that arrived.
            Flush(4);
            Flush(5);
            // The game's own writes must be done before the file arrives, or a queued one could
            // replace it first.
            Engine::Worker::Drain();
            arrival.arrive(file);
            Flush(6);
            Engine::Worker::Drain();
            Step();
            const fs::path kept = file.string() + ".arrived-1";
            EXPECT_EQ(Engine::Files().Read(kept), arrival.kept);
            using Told = std::vector<std::pair<std::string, std::string>>;
            const Told expected = arrival.kept ? Told{{file.string(), kept.string()}} : Told{};
            EXPECT_EQ(told, expected);
            EXPECT_EQ(
                PersistenceFileManager::Read<GameSaveFile>(MainFile)->Model().gameSessionModel.totalRocketsLaunched, 6);
            EXPECT_EQ(fs::is_symlink(main), file != main);
            if (!arrival.kept) {
                continue;
            }
            // Until the player has read of it, each start tells of it again.
            EXPECT_EQ(RocketsAtNextStart(), 6);
            // One notice came during play and the second from this start. After ToldOfArrival
            // removes the note, the next start leaves the count at 2, while the kept file itself
            // stays.
            EXPECT_EQ(told.size(), 2);
            PersistenceFileManager::ToldOfArrival(MainFile, kept.string());
            EXPECT_FALSE(fs::exists(note));
            EXPECT_EQ(RocketsAtNextStart(), 6);
            EXPECT_EQ(told.size(), 2);
            EXPECT_EQ(Engine::Files().Read(kept), arrival.kept);
        }
    }
    PersistenceFileManager::OnSaveArrived.RemoveAll(this);
}

/// The game never writes over a file that it did not write, not even when it cannot move it out of the way.
TEST_F(SaveFile, AFileThatArrivedIsNotWrittenOverUntilItCanBeKept) {
    ExpectError("flaky disk");
    // The save with 3 is loaded before the other bytes are put there, so the game knows the file
    // as its own and can see that it changed.
    Put(MainFile, SaveWith(3));
    EXPECT_EQ(Persistence::GetGameSession().totalRocketsLaunched, 3);
    FlakyDisk disk;
    const std::string other = SaveWith(300);
    Put(MainFile, other);
    disk.FailRenames();
    Flush(4);
    // With renames failing, the flush gives up its own count of 4 and leaves the foreign save in
    // place. The next flush, on a recovered disk, tries the move again and then writes 5.
    EXPECT_EQ(Contents(MainFile), other);
    EXPECT_FALSE(Contents("ActiveSave.json.arrived-1"));
    disk.Recover();
    Flush(5);
    EXPECT_EQ(Contents("ActiveSave.json.arrived-1"), other);
    EXPECT_EQ(RocketsAtNextStart(), 5);
}

TEST_F(SaveFile, UnreadableFileIsNotWrittenOverUntilItCanBeMoved) {
    ExpectError("Failed to read ActiveSave.json");
    ExpectError("could not be moved");
    // The move needs its note first, or a game that ended before the message would leave the kept save untold; a full
    // disk refuses the note, and still lets a rename through.
    const std::pair<const char*, std::function<void(FlakyDisk&)>> faults[]{
        {"no rename", [](FlakyDisk& disk) { disk.FailRenames(); }},
        {"no room for the note", [](FlakyDisk& disk) { disk.HoldOnly(std::string_view("damaged").size()); }},
    };
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        Persistence::Unload();
        FlakyDisk disk;
        Put(MainFile, "damaged");
        fault(disk);
        // This flush also loads, and so finds the damaged file. As it cannot be set aside, nothing
        // is written, and neither a kept file nor a note may be left from the attempt.
        Flush(1);
        EXPECT_EQ(Contents(MainFile), "damaged");
        EXPECT_FALSE(Contents("ActiveSave.json.unreadable-1"));
        EXPECT_FALSE(Contents("ActiveSave.json.untold"));

        disk.Recover();
        // Raises the limit to 1,048,576 bytes, enough for the note and the new save.
        disk.HoldOnly(1 << 20);
        Flush(2);
        EXPECT_EQ(Contents("ActiveSave.json.unreadable-1"), "damaged");
        EXPECT_EQ(RocketsAtNextStart(), 2);
        EXPECT_EQ(Contents("ActiveSave.json.untold"), "ActiveSave.json.unreadable-1") << "the next start tells of it";
    }
}

// The file is valid JSON with 5 rockets, and the failure comes only while it is brought up to
// date. It must then count as unreadable as a whole, and be kept byte for byte, not half migrated.
TEST_F(SaveFile, SaveWhoseMigrationFailsIsKeptAsItWas) {
    ExpectError("P99H0");
    // The step that pays resources for past missions cannot look this hangar up.
    const std::string old =
        R"({"model":{"Version":{"versionText":"1.18.0"},"GameSessionModel":{"TotalRocketsLaunched":5},
        "gameInfoModelsList":[{"HangarId":{"planet":99,"hangar":0},"Level":5}]}})";
    Put(MainFile, old);
    EXPECT_EQ(RocketsAtNextStart(), 0);
    Flush(0);
    EXPECT_EQ(Contents("ActiveSave.json.unreadable-1"), old);
}

TEST_F(SaveFile, NewerSaveThatCannotBeCopiedStaysWhereItIsUntilItsCopyIsMade) {
    ExpectError("could not be copied");
    ExpectError("flaky disk");
    std::string newer = SaveWith(6);
    // The new version text has six characters like the old, so only the version differs and the
    // size stays the same.
    newer.replace(newer.find("1.31.0"), 6, "99.0.0");
    FlakyDisk disk;
    Put(MainFile, newer);
    // Full, as a real disk is: a rename still goes through.
    disk.HoldOnly(newer.size());
    Persistence::Load();
    EXPECT_EQ(Persistence::GetGameSession().totalRocketsLaunched, 6);
    Flush(7);
    // The game plays on from the newer save with 6 but must not write 7 over it while no copy
    // exists. That progress is given up rather than the original.
    EXPECT_EQ(Contents(MainFile), newer);
    EXPECT_FALSE(Contents("ActiveSave.json.version-99.0.0-1"));
    EXPECT_EQ(RocketsAtNextStart(), 6) << "the next start still finds it";

    disk.HoldOnly(std::size_t{1} << 30);
    Flush(8);
    EXPECT_EQ(Contents("ActiveSave.json.version-99.0.0-1"), newer);
    // The failed attempts used up no number and left no partial file, so the first success is also
    // the only copy.
    EXPECT_FALSE(Contents("ActiveSave.json.version-99.0.0-2"));
    EXPECT_EQ(RocketsAtNextStart(), 8);
}

TEST_F(SaveFile, DeletedSaveDoesNotComeBackFromItsTemporaryFile) {
    Flush(3);
    // If Delete removed only the save, the next load would recover 4 rockets from here and bring
    // the deleted game back.
    Put(TempFile, SaveWith(4));
    Persistence::Delete();
    EXPECT_EQ(Persistence::GetGameSession().totalRocketsLaunched, 0);
}

TEST_F(SaveFile, CopiesFollowQueuedWritesAndCompressedFilesAreRead) {
    const auto rocketsIn = [](const std::string& file) {
        return PersistenceFileManager::Load(file, true).document->Model().gameSessionModel.totalRocketsLaunched;
    };
    Flush(5);
    // Between two flushes the copy has to take its turn: it holds 5 from the write before it, not
    // 6 from the one after. With false, the copy that follows must fail, as the file exists, and
    // leave the 5 in it.
    PersistenceFileManager::Copy(MainFile, "SaveState01.json", true);
    Flush(6);
    ExpectError("SaveState01.json");
    PersistenceFileManager::Copy(MainFile, "SaveState01.json", false);
    EXPECT_EQ(rocketsIn("SaveState01.json"), 5);

    // The same Load reads compressed bytes without being told that they are.
    Put("Packed.gzip", Engine::Gzip::Compress(SaveWith(8)));
    EXPECT_EQ(rocketsIn("Packed.gzip"), 8);
    Step();
}

// A read normally waits for the queued writes. Here a task blocks the queue, so the read must give
// up after 3 seconds and take the file as it is.
TEST_F(SaveFile, ReadWaitsThreeSecondsForAHeldWriteQueueAndThenReadsWhatIsThere) {
    Put(MainFile, SaveWith(5));
    std::promise<void> release;
    // Both the test and the helper thread may let go, and setting a promise a second time would
    // throw.
    std::once_flag released;
    const auto letGo = [&] { std::call_once(released, [&] { release.set_value(); }); };
    Engine::Worker::Post([held = release.get_future().share()] { held.wait(); });
    // Should the read wait for good, the queue is let go after a while, and the time shows it.
    std::jthread unstick([&letGo](const std::stop_token& stop) {
        // Eighty waits of 100 ms are about 8 seconds, beyond the limit of 6 below. In a passing
        // run the thread's destructor asks it to stop, so it does not wait that long.
        for (int tenth = 0; tenth < 80 && !stop.stop_requested(); ++tenth) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        letGo();
    });
    const auto start = std::chrono::steady_clock::now();
    const std::optional<GameSaveFile> read = PersistenceFileManager::Read<GameSaveFile>(MainFile);
    const auto waited = std::chrono::steady_clock::now() - start;
    // Frees the worker before the checks, so that a failed one does not leave it held.
    letGo();
    EXPECT_GE(waited, std::chrono::seconds(3));
    EXPECT_LT(waited, std::chrono::seconds(6));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Model().gameSessionModel.totalRocketsLaunched, 5);
}

TEST_F(SaveFile, PreferencesOfTheOldestLayoutAreWipedAndBrokenSettingsIgnored) {
    // The text breaks off after IsSoundActive is set to false. Getting true shows that nothing is
    // taken from settings that cannot be read to the end.
    Engine::Preferences::SetString("Settings", R"({"IsSoundActive":false,"IsMusicActive":[)");
    EXPECT_TRUE(Persistence::LoadSettings().isSoundActive);

    Persistence::UpdateLastUsedUserId("ada");
    // The presence of this key marks the oldest layout. The load then clears the preferences as a
    // whole, the settings and the last user's id included.
    Engine::Preferences::SetString("GameKey", "{}");
    Persistence::Load();
    EXPECT_FALSE(Engine::Preferences::Has("Settings"));
    EXPECT_EQ(Persistence::GetLastKnownUserId(), "");
}

} // namespace
