#pragma once

#include <memory>
#include <string>

class Analytics;
class GameInfo;
class GameSaveFile;
class GameSaveMetadata;
class HangarId;
class SemanticVersion;
struct AnalyticsModel;
struct CloudObjectMetadata;
struct GameInfoModel;
struct GameSessionModel;
struct GameSettingsModel;
struct PlayerModel;

/// The game's one local save. It holds the active document, loads it when a record is first asked for (or starts a new
/// game), and writes it back. It also keeps the settings and the last user id in the stored preferences.
/// Main thread only.
class Persistence {
public:
    static constexpr const char* GameSaveFileName = "ActiveSave.json";

    Persistence() = delete;

    static void Load(bool skipMigration = false);
    /// Throws a StartRefusal, and leaves the files alone, when the save is there but cannot be opened or read.
    static void RequireOpenable();
    /// Forgets all that is in memory, and leaves the disk alone.
    static void Unload();

    /// The records keep their addresses for as long as their document lives.
    static GameSessionModel& GetGameSession(bool skipMigration = false);
    static PlayerModel& GetPlayer(bool skipMigration = false);
    static AnalyticsModel& GetAnalytics(bool skipMigration = false);
    /// A hangar without a record gets one.
    static GameInfoModel& GetHangar(HangarId hangarId, bool skipMigration = false);

    static void UpdateHangar(GameInfo& gameInfo);
    static void UpdateHangar(const GameInfoModel& model);
    static void UpdateAnalytics(const Analytics& analytics);

    /// Starts writing the document and uploading it; waits for neither. Forcing skips the upload's cooldown.
    static void Flush(bool forceUpload);
    static void Overwrite(std::shared_ptr<::GameSaveFile> gameSaveFile);
    static void Delete();
    /// Notes in the save that it has met its cloud copy.
    static void WriteMetadata(const CloudObjectMetadata& metadata);

    /// Null before the first load and after Delete().
    static std::shared_ptr<::GameSaveFile> GameSaveFile();
    static const GameSaveMetadata* LocalMeta();
    /// The version that the active save had before it was migrated.
    static const SemanticVersion& LoadedVersion();
    /// What the player is to be told of a save that was kept under a backup name.
    enum class KeptSave {
        None,
        /// A new game has taken the place of a save that could not be used.
        Unusable,
        /// The game goes on from a save of a newer version, of which a copy is kept as it was.
        FromNewerVersion,
    };
    /// Each is told of once, and only until the player chooses another save.
    static KeptSave TakeKeptSave();
    /// The player has read of an unusable save that was kept: until then, each start tells of it again.
    static void KeptSaveTold();

    static const std::string& TargetPath();
    /// An empty name goes back to the usual file.
    static void OverrideGameSavePath(std::string fileName);

    /// The same record every time.
    static GameSettingsModel& LoadSettings();
    static void UpdateSettings(const GameSettingsModel& settings);
    static void UpdateLastUsedUserId(std::string userId);
    static std::string GetLastKnownUserId();
};
