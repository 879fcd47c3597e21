#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>

class ConnectionVerifier;
class CrashlyticsManager;
class FacebookManager;
class FirebaseManager;
class FlurryManager;
class GameSaveFile;
class GameSession;
class GameSettings;
class SemanticVersion;
class TenjinManager;
class User;

/// The root of the process. It starts the services that outlive a game, creates the one GameSession, relays pause and
/// resume, saves at quit, and can restart the game from the loading scene with the same save, another one or none.
class ApplicationSession {
public:
    /// Every flush stamps this into the save, and every load runs the migrations above the stamp.
    static constexpr std::string_view VersionText = "1.31.0";

    /// Raised during a reload, before the loading scene comes back.
    inline static Engine::Event<> OnReload;
    /// True when the application goes to the background, false when it returns.
    inline static Engine::Event<bool> OnPause;

    ApplicationSession() = delete;

    /// Starts the services, unless they are running.
    static void Initialize();
    static bool IsStarted();
    static void InitializeGame();

    static void Reload();
    /// Once the running game is gone the file becomes the save; without one the save is deleted.
    static void ReloadWithNewSave(std::shared_ptr<GameSaveFile> gameSaveFile);

    static const SemanticVersion& Version();
    static const std::string& BuildNumber();
    static bool IsQuitting();
    /// None before the first game and during a reload.
    static Engine::Ref<::GameSession> GameSession();

    /// These throw InvalidOperation until Initialize() has made them.
    static GameSettings& Settings();
    static ::User& User();
    static FirebaseManager& Firebase();
    static CrashlyticsManager& Crashlytics();
    static ::FlurryManager& FlurryManager();
    static ::TenjinManager& TenjinManager();
    static ::FacebookManager& FacebookManager();
    static ::ConnectionVerifier& ConnectionVerifier();
};
