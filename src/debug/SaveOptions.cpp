/*
 * Adds debug buttons for the save on the disk, its numbered copies, the cloud save and the
 * player's accounts. A copy is made by saving the game and duplicating the file; loading one hands
 * its document to an application reload. Cloud and friend requests run as spawned routines that
 * log or show their outcome later, so a button returns before its request has finished. The
 * remaining buttons call a service or a session directly.
 */
#include "accounts/User.h"
#include "accounts/cloud/CloudPersistence.h"
#include "accounts/screens/CloudSavePopupUI.h"
#include "accounts/social/LocalSocialUser.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/GameSettingsModel.h"
#include "debug/DebugOptions.h"
#include "debug/FPSCounter.h"
#include "engine/core/Format.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "foundation/text/Strings.h"
#include "gamedata/colors/ColorPresets.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "services/cloud/CrashlyticsManager.h"
#include "services/cloud/FirebaseManager.h"

namespace {

User& TheUser() {
    return ApplicationSession::User();
}

// Saves the running game, copies that file under the given name, then reads the copy back and
// compares it with the save held in memory. Success is logged only if the two texts are identical,
// so a copy that is cut short is reported as an error.
void SaveState(const std::string& name) {
    const std::string file = name + ".json";
    GameSession::Current()->Save(false);
    PersistenceFileManager::Copy(Persistence::TargetPath(), file, true);
    if (PersistenceFileManager::Exists(file) &&
        Engine::Files().Read(PersistenceFileManager::GetFullPath(file)) == Persistence::GameSaveFile()->ToJson()) {
        Engine::Log::Info("{} saved successfully", name);
    } else {
        Engine::Log::Error("{} could not be saved", name);
    }
}

void LoadState(const std::string& name) {
    const PersistenceFileManager::LoadedSave loaded = PersistenceFileManager::Load(name + ".json", false);
    // Version zero is a save that the migrations have given up on, and replaced by a new game.
    if (!loaded.document || loaded.loadedVersion == SemanticVersion::ZeroVersion) {
        Engine::Log::Warning("{} is missing or unreadable, so the game goes on as it is", name);
        return;
    }
    // Reached only with a usable document, so a failed load leaves the running game untouched.
    ApplicationSession::ReloadWithNewSave(loaded.document);
    Engine::Log::Info("{}", StringExtensions::ToColor("Loaded SaveState " + name, ColorPresets::Tan));
}

// Clears the preferences, the local save and the cached cloud file before the reload, which gets
// no save to start from. Reloading earlier would let the new session start while the old data
// still exists.
void ClearPlayerPrefs() {
    Engine::Preferences::DeleteAll();
    Persistence::Delete();
    CloudPersistence::WipeFileCache();
    ApplicationSession::ReloadWithNewSave(nullptr);
}

// Sends an exception report without throwing anything, so the game keeps running.
void ForceCrash() {
    ApplicationSession::Firebase().Crashlytics().LogException(
        {Engine::Log::Level::Exception, "A tester has asked for this report.", "ForceCrash", "TestCrash"});
}

// Writes the label, the length of the JSON text in bytes and the text itself. A player record of
// 120 bytes appears as "User(120): " followed by its JSON.
template <class Record>
void LogRecord(std::string_view label, const Record& record) {
    const std::string text = Engine::ToJson(record);
    Engine::Log::Info("{}({}): {}", label, text.size(), text);
}

// Reads the file on the disk and not the running session, so progress made since the last save is
// not in the log. One record is written for each available hangar, between those of the session
// and the analytics.
void LogSaves() {
    std::optional<GameSaveFile> save = PersistenceFileManager::Read<GameSaveFile>(Persistence::TargetPath());
    if (!save) {
        Engine::Log::Warning("There is no save on the disk");
        return;
    }
    GameSaveModel& model = save->Model();
    LogRecord("Application ", model.gameSessionModel);
    for (const HangarId hangar : model.gameSessionModel.availableHangars) {
        LogRecord(hangar.ToString(), model.GetGameInfo(hangar));
    }
    LogRecord("Analytics ", model.analyticsModel);
    LogRecord("User", model.playerModel);
    LogRecord("Settings", Persistence::LoadSettings());
}

// The routine keeps the task in its own frame, but of the label only a view. The label must
// outlive the wait, as the string literals passed here do.
Engine::Routine LogResult(std::string_view label, Engine::Task<bool> task) {
    const bool result = co_await task;
    Engine::Log::Info("{}: {}", label, Engine::ToText(result));
}

// Saves first, so that the upload has the present state to send. Without cloud persistence the
// local save is all that happens. The cooldown and the minimum number of rockets are waived for
// this upload.
void UploadSave() {
    GameSession::Current()->Save(true);
    if (const std::shared_ptr<CloudPersistence> cloud = TheUser().CloudPersistence()) {
        Engine::Spawn(*cloud, LogResult("Save upload result", cloud->UploadSaveAsync({.ignoreCooldown = true,
                                                                                      .ignoreMinimumRockets = true})));
    }
}

// Replaces nothing by itself: it fetches the latest cloud save and shows it beside the local one
// in a popup. If there is no cloud persistence or no cloud save, it ends silently; an exception
// becomes a warning. The shared pointer in the routine's frame keeps the cloud object alive during
// the wait.
Engine::Routine DownloadSave() {
    const std::shared_ptr<CloudPersistence> cloud = TheUser().CloudPersistence();
    try {
        if (const auto save = cloud ? co_await cloud->GetLatestSaveAsync(true) : nullptr) {
            CloudSavePopupUI::Show(Persistence::GameSaveFile(), save);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("The cloud save could not be downloaded: {}", error.what());
    }
}

void AddAccountOptions(DebugOptions& options) {
    options.AddButton("DeviceLogin", [] { TheUser().AuthHandler().PlatformAuth().StartSignIn(true); });
    options.AddButton("DeviceLogout", [] { TheUser().AuthHandler().PlatformAuth().SignOut(true); });
    options.AddButton("FacebookLogin", [] { TheUser().AuthHandler().FacebookAuth().StartSignIn(true); });
    options.AddButton("FacebookLogout", [] { TheUser().AuthHandler().FacebookAuth().SignOut(true); });
    options.AddButton("LogSaves", LogSaves);
    options.AddButton("UploadSave", UploadSave);
    options.AddButton("DownloadSave", [] { Engine::Spawn(*GameSession::Current(), DownloadSave()); });
    options.AddButton("FetchRemoteConfig", [] { ApplicationSession::Firebase().RemoteConfig().FetchRemoteConfig(); });
    options.AddButton("CleanCloudCache", [] {
        if (const auto& cloud = TheUser().CloudPersistence()) {
            cloud->WipeCache();
        }
    });
    options.AddButton("UpdateLocalUser", [] { TheUser().SocialUser()->UpdateLocalUser(); });
    options.AddButton("DownloadFacebookFriendsStats", [] {
        Engine::Spawn(TheUser(), LogResult("Fetch friends", TheUser().SocialUser()->FetchFriends()));
    });
}

} // namespace

void AddSaveOptions(DebugOptions& options) {
    // Both buttons of a number are given the same name, so LoadState01 reads the SaveState01.json
    // that SaveState01 wrote. The name is captured by copy because the loop's strings are gone by
    // the time a button is pressed.
    for (const std::string number : {"01", "02", "03"}) {
        const std::string name = "SaveState" + number;
        options.AddButton(name, [name] { SaveState(name); });
        options.AddButton("LoadState" + number, [name] { LoadState(name); });
    }
    options.AddButton("ClearPlayerPrefs", ClearPlayerPrefs);
    options.AddButton("ShowFPS", Kestrune::DebugUtils::FPSCounter::Show);
    options.AddButton("SaveGame", [] { GameSession::Current()->Save(true); });
    options.AddButton("ForceCrash", ForceCrash);
    AddAccountOptions(options);
}
