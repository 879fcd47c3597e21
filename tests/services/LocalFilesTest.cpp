#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "services/analytics/Analytics.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using LocalFiles = GameTest;

/// The settings, the reminders, the remote values and the games service's records each start anew, as a journal does,
/// when a folder holds their name, and what is stored then lasts.
TEST_F(LocalFiles, AFolderInPlaceOfAServicesFileIsSetAsideOnceAndTheFileWrittenAnew) {
    namespace fs = std::filesystem;
    const auto stored = [](const fs::path& file) {
        Engine::Worker::Drain();
        return fs::is_regular_file(fs::symlink_status(file)) ? Engine::Files().Read(file).value_or("") : "";
    };
    const fs::path preferences = DataFolder() / "Preferences.json";
    const fs::path reminders = DataFolder() / "Notifications.json";
    const fs::path remoteValues = DataFolder() / "RemoteValuesCache.json";
    const fs::path records = Engine::Application::CloudFolder() / "GamesService.json";
    for (const fs::path& file : {preferences, reminders, remoteValues, records}) {
        fs::create_directories(file / "inside");
    }

    Boot(SampleSave("LateGame"));
    Engine::Preferences::SetString("Probe", "kept");
    Session().Analytics().Model().workstationLevelSum = 4321;
    // Pausing stores the settings and the reminders, and reports the score.
    Engine::Application::SetPaused(true);
    Step(25);
    EXPECT_THAT(stored(reminders), testing::HasSubstr(R"("dueUtc")"));
    EXPECT_THAT(stored(records), testing::HasSubstr(R"("WorkstationLevels":4321)"));
    EXPECT_THAT(stored(remoteValues), testing::HasSubstr(R"("active")"));
    Engine::Application::SetPaused(false);

    Restart();
    Step(25);
    Engine::Preferences::Unload();
    EXPECT_EQ(Engine::Preferences::GetString("Probe"), "kept");
    for (const fs::path& file : {preferences, reminders, remoteValues, records}) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_TRUE(fs::exists(file.string() + ".unusable-1/inside"));
        EXPECT_FALSE(fs::exists(file.string() + ".unusable-2"));
    }
}

} // namespace
