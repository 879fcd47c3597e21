/*
 * Checks what the engine keeps on disk: preferences, replaced files, packed data, the lock on the
 * data folder, the device id and files set aside. The tests work on real files in the fixture's
 * DataFolder, apart from one that puts a FlakyDisk in the way. Many first plant something awkward
 * under a name the engine is about to use, such as a link, a pipe or a folder, and then look both
 * at the result and at what was planted. Tests that change the process-wide folder, language or
 * environment set it back at their end.
 */
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Gzip.h"
#include "engine/system/Launch.h"
#include "engine/system/Preferences.h"
#include "engine/text/Localization.h"
#include "support/EngineTest.h"
#include "support/FlakyDisk.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Engine;

namespace {

using Storage = EngineTest;

TEST_F(Storage, PreferencesReachTheDiskWithoutBeingAsked) {
    Preferences::SetInt("Visits", 3);
    Step(2);
    // Nothing here asks for a save. After two frames the loaded values are dropped, so the next
    // read has to come from the file.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("Visits"), 3);
}

TEST_F(Storage, DamagedPreferencesStartEmpty) {
    // The text breaks off after the colon, so it does not parse. The caller then gets its own
    // default and no exception.
    Files().Write(DataFolder() / "Preferences.json", "{\"Visits\":");
    EXPECT_EQ(Preferences::GetInt("Visits", -1), -1);
}

TEST_F(Storage, AFullDiskIsReportedByItsCode) {
    try {
        // Linux refuses every write to this device with ENOSPC, so no disk has to be filled.
        Files().Write("/dev/full", "x");
        ADD_FAILURE();
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOSPC);
    }
}

TEST_F(Storage, AReplacingWriteNeitherFollowsNorKeepsWhatHadItsTemporaryName) {
    const FileSystem::Path file = DataFolder() / "Record.json";
    const FileSystem::Path temporary = file.string() + ".tmp";
    const FileSystem::Path other = DataFolder() / "Other.txt";
    // Writing through the first link would change Other.txt, and through the second would create
    // Nowhere. The leftover is longer than "record", so reusing it without cutting it would leave
    // its tail behind the new text.
    const std::vector<std::function<void()>> plants{
        [&] { std::filesystem::create_symlink(other, temporary); },
        [&] { std::filesystem::create_symlink(DataFolder() / "Nowhere", temporary); },
        [&] { Files().Write(temporary, "a leftover that is longer than the record"); },
    };
    for (std::size_t plant = 0; plant < plants.size(); ++plant) {
        SCOPED_TRACE(plant);
        Files().Write(other, "not the record");
        plants[plant]();
        Files().WriteAtomically(file, "record");
        EXPECT_EQ(Files().Read(file), "record");
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        // symlink_status looks at the link itself. A plain exists would follow a dangling link and
        // report that nothing is there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        EXPECT_EQ(Files().Read(other), "not the record");
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Nowhere"));
    }
}

/// A full disk makes the temporary file before it refuses its bytes; a folder in the way refuses the rename.
TEST_F(Storage, AWriteThatFailsLeavesTheOldFileAndNoTemporaryOne) {
    namespace fs = std::filesystem;
    const FileSystem::Path file = DataFolder() / "Record.json";
    const FileSystem::Path temporary = file.string() + ".tmp";
    {
        // The block ends the FlakyDisk before the cases below, which need the real file system to
        // refuse.
        FlakyDisk disk(DataFolder());
        Files().WriteAtomically(file, "old");
        disk.HoldOnly(8);
        EXPECT_THROW(Files().WriteAtomically(file, "a record that the disk has no room for"), std::system_error);
        EXPECT_EQ(Files().Read(file), "old");
        EXPECT_FALSE(Files().Exists(temporary));
    }
    // A file cannot be renamed over a folder, so the write fails at its last step, when the
    // temporary file is already complete and has to be cleared away.
    fs::create_directories(file / "inside");
    EXPECT_THROW(Files().WriteAtomically(file, "record"), std::system_error);
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_TRUE(fs::exists(file / "inside"));

    // What held the temporary name before is not the write's to remove.
    fs::remove_all(file);
    Files().Write(file, "old");
    // A folder with something in it cannot be replaced by a file or removed by a plain remove. The
    // write has to give up before it touches the old record.
    fs::create_directories(temporary / "inside");
    EXPECT_THROW(Files().WriteAtomically(file, "record"), std::system_error);
    EXPECT_TRUE(fs::exists(temporary / "inside"));
    EXPECT_EQ(Files().Read(file), "old");
}

/// A pipe, which would wait for a writer, is tried with the save.
TEST_F(Storage, OnlyPlainFilesAreRead) {
    // Without a check of the file's kind, /dev/null would read as an empty file and pass for a
    // real one.
    for (const FileSystem::Path& path : {DataFolder(), FileSystem::Path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        EXPECT_THROW(Files().Read(path), std::system_error);
    }
}

TEST_F(Storage, GzipRoundTripsAndRefusesAStreamCutShort) {
    const std::string text(100'000, 'x');
    const std::string packed = Gzip::Compress(text);
    EXPECT_EQ(Gzip::Decompress(packed), text);
    // A gzip stream ends with a checksum and the length, four bytes each. Without the last four
    // the whole text can still be unpacked, so the cut shows only if the end of the stream is
    // checked too.
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 4)), DataError);
}

TEST_F(Storage, ADataFolderTakesOneGameAtATime) {
    std::optional<DataFolderLock> first(DataFolder());
    // Both locks are taken in one process, so the lock has to hold between two owners there as
    // well. A lock that belongs to the process, as with POSIX fcntl, would let the second one in.
    EXPECT_THROW(DataFolderLock{DataFolder()}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DataFolderLock{DataFolder()});
}

/// On a first start the folders come after the lock, and a second copy must not get in by them once its file is gone.
TEST_F(Storage, FoldersMadeAfterTheStartAreKeptAsWell) {
    namespace fs = std::filesystem;
    const FileSystem::Path folder = DataFolder() / "First";
    const DataFolderLock running(folder, folder / "Shared");
    Files().CreateFolders(folder / "Saves" / "Cloud");
    Files().CreateFolders(folder / "Shared");
    // With the lock file gone, a second copy can make and lock a new one. What still stops it is
    // the hold on Saves, taken when the running game made that folder.
    fs::remove(folder / "Lock");
    try {
        DataFolderLock{folder, folder / "Shared"};
        ADD_FAILURE() << "a second copy started";
    } catch (const StartRefusal& refusal) {
        // The second argument of a refusal is the folder that was in the way, here Saves and not
        // the data folder.
        EXPECT_EQ(refusal.Arguments().at(1), (folder / "Saves").string());
    }
    // The shared folder is still left to others.
    const FileSystem::Path other = DataFolder() / "Other";
    fs::create_directories(other);
    fs::create_symlink(folder / "Shared", other / "Shared");
    // The inner parentheses keep the macro from splitting its argument at the comma between the
    // braces.
    EXPECT_NO_THROW((DataFolderLock{other, other / "Shared"}));
}

/// The XDG rules: without a home that is a whole path, the one in the password database, never the current folder.
TEST_F(Storage, TheDefaultDataFolderIsInTheHomeOfTheUser) {
    // Parses an empty command line, so the folder is the one chosen when the player names none.
    const auto defaultFolder = [] {
        CLI::App parser;
        LaunchOptions options;
        options.AddFlags(parser, "game");
        parser.parse(std::vector<std::string>{});
        return options.ApplicationOptions().dataFolder;
    };
    // The value is copied into a string, since a later setenv may invalidate what getenv returned.
    // An unset variable is kept apart from an empty one, so that it can be unset again.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<const char*, std::optional<std::string>>(name, value ? std::optional(value) : std::nullopt);
    };
    const std::pair<const char*, std::optional<std::string>> kept[]{keep("HOME"), keep("XDG_DATA_HOME")};
    // The expected home comes from the password database, because HOME is about to be changed.
    const std::filesystem::path own = getpwuid(getuid())->pw_dir;
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(defaultFolder(), "/home/player/.local/share/game");
    // Unset, empty and relative are the three ways in which HOME fails to be a whole path.
    for (const std::optional<std::string>& home :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/home")}) {
        SCOPED_TRACE(home.value_or("unset"));
        home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
        EXPECT_EQ(defaultFolder(), own / ".local/share/game");
    }
    setenv("XDG_DATA_HOME", "/data", 1);
    // HOME is still "relative/home" from the last round, and does not matter once XDG_DATA_HOME is
    // set.
    EXPECT_EQ(defaultFolder(), "/data/game");
    // The checks above are EXPECT and not ASSERT, so a failure still gets here and later tests see
    // the old environment.
    for (const auto& [name, value] : kept) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
}

/// A pipe would hold the start up for ever.
TEST_F(Storage, TheLockIsMadeAsAPlainFileWhateverHadItsName) {
    namespace fs = std::filesystem;
    const FileSystem::Path lock = DataFolder() / "Lock";
    const FileSystem::Path other = DataFolder() / "Other.txt";
    const std::vector<std::pair<std::string, std::function<void()>>> plants{
        {"a link", [&] { fs::create_symlink(other, lock); }},
        {"a dangling link", [&] { fs::create_symlink(DataFolder() / "Nowhere", lock); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
        {"an empty folder", [&] { fs::create_directory(lock); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        // Clears the lock file of the round before, whose lock ended with that round. Removing a
        // name that does not exist is no error.
        fs::remove(lock);
        Files().Write(other, "not the lock");
        plant();
        std::optional<DataFolderLock> first(DataFolder());
        // Asks about the name itself, since a link that leads to a plain file would otherwise
        // pass.
        EXPECT_EQ(fs::symlink_status(lock).type(), fs::file_type::regular);
        EXPECT_FALSE(fs::exists(DataFolder() / "Nowhere"));
        // What replaced the planted thing must also work as a lock, and not just look like one.
        EXPECT_THROW(DataFolderLock{DataFolder()}, StartRefusal);
    }
}

/// The shared folder is where the stand-ins keep what two devices would share.
TEST_F(Storage, TwoDataFoldersWhoseFoldersLeadToOneCannotBothRunSaveOnTheSharedOne) {
    namespace fs = std::filesystem;
    const FileSystem::Path first = DataFolder() / "First";
    const FileSystem::Path second = DataFolder() / "Second";
    // Both data folders get links to the same two folders in Elsewhere, so their paths differ
    // while Saves and Shared are each one folder on disk.
    for (const char* name : {"Saves", "Shared"}) {
        fs::create_directories(DataFolder() / "Elsewhere" / name);
        for (const FileSystem::Path& folder : {first, second}) {
            fs::create_directories(folder);
            fs::create_symlink(DataFolder() / "Elsewhere" / name, folder / name);
        }
    }
    // Built inside the optional, so that the reset further down can end this game while the test
    // goes on.
    std::optional<DataFolderLock> running(std::in_place, first, first / "Shared");
    // Made by the running game after its start.
    fs::create_directories(first / "Own");
    for (const char* name : {"Saves", "Own"}) {
        SCOPED_TRACE(name);
        // The link for Saves is there from the setup, and the one for Own is made here, as its
        // target has only now come to exist.
        if (!fs::exists(second / name)) {
            fs::create_symlink(first / name, second / name);
        }
        try {
            DataFolderLock{second, second / "Shared"};
            ADD_FAILURE();
        } catch (const StartRefusal& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("already running"));
            EXPECT_EQ(refusal.Arguments().at(1), (second / name).string());
        }
        // Removes just the link and not the folder behind it. The next round then has a single
        // reason to be refused, and after the last round Shared is the one link left.
        fs::remove(second / name);
    }
    EXPECT_NO_THROW((DataFolderLock{second, second / "Shared"}));

    // The other way round, the game whose folder it is cannot start while another runs on it.
    running.reset();
    // Now the second game reaches into the first one's folder while the first is not running. Its
    // lock must cover the place the link leads to, or the first could start on the same files.
    fs::create_symlink(first / "Own", second / "Own");
    const DataFolderLock other(second, second / "Shared");
    EXPECT_THROW((DataFolderLock{first, first / "Shared"}), StartRefusal);
}

/// The message box says in the player's language what the terminal says in English.
TEST_F(Storage, ARefusalReadsInEveryLanguageAndInEnglishAsItIsPrinted) {
    namespace fs = std::filesystem;
    // Hands back the refusal itself, so that its term and arguments can be checked later. A start
    // that succeeds throws an error of another type, which fails the test at once.
    const auto refusalOf = [](const std::function<void()>& start) {
        try {
            start();
        } catch (const StartRefusal& refusal) {
            return refusal;
        }
        throw std::logic_error("the start was not refused");
    };
    const DataFolderLock running(DataFolder() / "Running");
    fs::create_directories(DataFolder() / "Running" / "Saves");
    fs::create_directories(DataFolder() / "Other");
    fs::create_symlink(DataFolder() / "Running" / "Saves", DataFolder() / "Other" / "Saves");
    // Three different reasons: the data folder itself is in use, a folder inside it leads to one
    // in use, and the folder cannot be made because /dev/null is no folder.
    const std::vector<StartRefusal> refusals{
        refusalOf([&] { DataFolderLock{DataFolder() / "Running"}; }),
        refusalOf([&] { DataFolderLock{DataFolder() / "Other"}; }),
        refusalOf([] { DataFolderLock{"/dev/null/data"}; }),
    };
    for (const StartRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what());
        const std::vector<FormatArgument> arguments(refusal.Arguments().begin(), refusal.Arguments().end());
        for (const char* language : {"en", "es", "ja"}) {
            Localization::SetCurrentLanguageCode(language);
            const std::string text = FormatList(Localization::Translate(refusal.Term()), arguments);
            // The text must match what() in English and differ from it in the other languages, so
            // a term left in English there fails as well.
            EXPECT_EQ(text == refusal.what(), std::string_view(language) == "en") << text;
            // A translation that lost one of its placeholders would leave out a path, and is
            // caught here.
            for (const std::string& argument : refusal.Arguments()) {
                EXPECT_THAT(text, testing::HasSubstr(argument));
            }
        }
    }
    // The language is shared by the whole process, so later tests need it back.
    Localization::SetCurrentLanguageCode("en");
}

TEST_F(Storage, ADeviceIdThatIsNoShortPlainTokenIsReplacedByANewOne) {
    // Starts the application on a folder of its own with the given id file, or with none, and
    // returns the id. Whether the id was kept or made, the file must hold exactly that id
    // afterwards, or the next start would read another.
    const auto idIn = [&](const std::string& name, const std::optional<std::string>& stored) {
        const FileSystem::Path folder = DataFolder() / name;
        Files().CreateFolders(folder);
        if (stored) {
            Files().Write(folder / "DeviceId", *stored);
        }
        Application::Configure({folder});
        const std::string id = Device::UniqueId();
        EXPECT_EQ(Files().Read(folder / "DeviceId"), id);
        return id;
    };
    EXPECT_EQ(idIn("Kept", "3f2a9c01-77e4-4b1d-9a0e-5c2b8d1f6e3a"), "3f2a9c01-77e4-4b1d-9a0e-5c2b8d1f6e3a");
    // An id need not look like a generated one; letters, digits, "_" and "-" are enough.
    EXPECT_EQ(idIn("ByHand", "my_Laptop-2"), "my_Laptop-2");
    const std::string made = idIn("None", std::nullopt);
    EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f-]{36}"));

    // Path separators, control characters, an empty file, and two ids that are too long, one of 65
    // characters and one of a mebibyte.
    for (const std::string& stored : {std::string("user/../other"), std::string("id\n"), std::string("tab\there"),
                                      std::string(""), std::string(65, 'x'), std::string(1 << 20, 'x')}) {
        // Cut to 20 characters, so that a failure does not print the mebibyte.
        SCOPED_TRACE(stored.substr(0, 20));
        // The length and the first character give each case a folder of its own without bringing a
        // slash into the path: "user/../other" becomes "Damaged13u", and the empty id "Damaged0".
        const std::string id = idIn("Damaged" + std::to_string(stored.size()) + stored.substr(0, 1), stored);
        ASSERT_EQ(id.size(), 36U);
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f-]{36}"));
        // Differs from the id made earlier, so a replacement is new each time and not a fixed
        // fallback.
        EXPECT_NE(id, made);
    }
    Application::Configure({DataFolder()});
}

/// Were it left in place, each start would make another id, and the cloud would take each for a new device.
TEST_F(Storage, WhatHoldsTheDeviceIdsNameAndIsNoPlainFileIsSetAsideOnceAndTheNewIdKept) {
    namespace fs = std::filesystem;
    // Opening the pipe to read would wait for a writer, the folder is not empty and so resists a
    // plain remove, and the link leads to a device that reads as empty.
    const std::vector<std::pair<std::string, std::function<void(const FileSystem::Path&)>>> plants{
        {"a pipe", [](const FileSystem::Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const FileSystem::Path& path) { fs::create_directories(path / "inside"); }},
        {"a link to a device", [](const FileSystem::Path& path) { fs::create_symlink("/dev/null", path); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        const FileSystem::Path folder = DataFolder() / name;
        Files().CreateFolders(folder);
        plant(folder / "DeviceId");
        // Noted before the start, to show below that the same kind of thing was moved aside and
        // not deleted. For the link this is the kind of the link, not of the device.
        const fs::file_type planted = fs::symlink_status(folder / "DeviceId").type();
        Application::Configure({folder});
        const std::string id = Device::UniqueId();
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f-]{36}"));
        EXPECT_EQ(fs::symlink_status(folder / "DeviceId").type(), fs::file_type::regular);
        EXPECT_EQ(Files().Read(folder / "DeviceId"), id);
        // The name is freed by a rename that adds ".unusable-1", which also works for a folder
        // with something in it.
        EXPECT_EQ(fs::symlink_status(folder / "DeviceId.unusable-1").type(), planted);
    }
    Application::Configure({DataFolder()});
}

TEST_F(Storage, AFileKeptAsideGetsItsNoteWhateverElseHeldTheNotesName) {
    namespace fs = std::filesystem;
    const std::vector<std::pair<std::string, std::function<void(const FileSystem::Path&)>>> plants{
        {"a pipe", [](const FileSystem::Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const FileSystem::Path& path) { fs::create_directories(path / "inside"); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        const FileSystem::Path folder = DataFolder() / name;
        Files().CreateFolders(folder);
        Files().Write(folder / "Store.json", "damaged");
        // The note for Store.json goes under this name, so it is taken before KeepAside comes to
        // write there.
        plant(folder / "Store.json.untold");
        const fs::file_type planted = fs::symlink_status(folder / "Store.json.untold").type();
        // The damaged file moves to a name made from its own, the reason and a number, and that
        // path is returned.
        EXPECT_EQ(KeepAside(folder / "Store.json", "unreadable"), folder / "Store.json.unreadable-1");
        EXPECT_FALSE(Files().Exists(folder / "Store.json"));
        EXPECT_EQ(Files().Read(folder / "Store.json.unreadable-1"), "damaged");
        // Finds the backup by way of the note, so it can succeed only if the note was written in
        // spite of what held its name.
        EXPECT_EQ(UntoldBackup(folder / "Store.json"), folder / "Store.json.unreadable-1");
        // What was in the way of the note is kept too, under a name of its own.
        EXPECT_EQ(fs::symlink_status(folder / "Store.json.untold.unusable-1").type(), planted);
    }
}

} // namespace
