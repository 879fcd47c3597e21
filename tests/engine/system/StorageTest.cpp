#include "engine/system/Files.h"
#include "engine/system/Gzip.h"
#include "engine/system/Launch.h"
#include "engine/system/Preferences.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Storage = EngineTest;

TEST_F(Storage, PreferencesReachTheDiskWithoutBeingAsked) {
    Preferences::SetInt("Visits", 3);
    Step(2);
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("Visits"), 3);
}

TEST_F(Storage, DamagedPreferencesStartEmpty) {
    Files().Write(DataFolder() / "Preferences.json", "{\"Visits\":");
    EXPECT_EQ(Preferences::GetInt("Visits", -1), -1);
}

TEST_F(Storage, AFullDiskIsReportedByItsCode) {
    try {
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
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        EXPECT_EQ(Files().Read(other), "not the record");
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Nowhere"));
    }
}

/// A pipe, which would wait for a writer, is tried with the save.
TEST_F(Storage, OnlyPlainFilesAreRead) {
    for (const FileSystem::Path& path : {DataFolder(), FileSystem::Path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        EXPECT_THROW(Files().Read(path), std::system_error);
    }
}

TEST_F(Storage, GzipRoundTripsAndRefusesAStreamCutShort) {
    const std::string text(100'000, 'x');
    const std::string packed = Gzip::Compress(text);
    EXPECT_EQ(Gzip::Decompress(packed), text);
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 4)), DataError);
}

TEST_F(Storage, ADataFolderTakesOneGameAtATime) {
    std::optional<DataFolderLock> first(DataFolder());
    EXPECT_THROW(DataFolderLock{DataFolder()}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DataFolderLock{DataFolder()});
}

} // namespace
