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
