#include "app/ApplicationSession.h"

#include "app/ApplicationServices.h"
#include "app/ApplicationSessionHelper.h"
#include "app/GameSession.h"
#include "app/Require.h"
#include "app/SceneOwned.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "foundation/SemanticVersion.h"
#include "foundation/routines/MainThread.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "services/cloud/CrashlyticsManager.h"

namespace {

Engine::Ref<ApplicationServices> services;

Engine::SceneObject& CreatePersistentObject(std::string name) {
    return *Engine::SceneObject::Create(std::move(name), &Engine::Scenes::Persistent());
}

void RelayPause(bool paused) {
    // The return is noted before anything offers the idle reward for it, and the pause only after its own save, which
    // is the one that notes when the player left.
    if (!paused && services->gameSession) {
        services->gameSession->HandlePause(false);
    }
    Engine::Guard("ApplicationSession::OnPause", [paused] { ApplicationSession::OnPause.Raise(paused); });
    if (paused && services->gameSession) {
        services->gameSession->HandlePause(true);
    }
}

void FinishReload(const std::shared_ptr<GameSaveFile>& gameSaveFile) {
    if (services->gameSession) {
        services->gameSession->Terminate();
        // From here on there is no current session, which is how removal hooks tell a reload from play.
        services->gameSession = nullptr;
    }
    if (gameSaveFile) {
        Persistence::Overwrite(gameSaveFile);
    } else {
        Persistence::Delete();
    }
    Engine::Log::Info("Application reloaded");
}

/// A save on which no session can be built is kept aside like an unreadable one, and a new game starts. If that fails
/// as well the save was not to blame, and it gets its place back.
void RecoverFromFailedStart() {
    services->gameSession->StopSaving();
    if (services->suspectSave) {
        Persistence::Overwrite(services->suspectSave);
    } else if (Persistence::GameSaveFile() && PersistenceFileManager::SetAside(Persistence::TargetPath())) {
        services->suspectSave = Persistence::GameSaveFile();
        ApplicationSession::ReloadWithNewSave(nullptr);
    }
}

} // namespace

void ApplicationSession::Initialize() {
    if (IsStarted()) {
        return;
    }
    Engine::SceneObject& object = CreatePersistentObject("ApplicationSession");
    services = SceneOwned<ApplicationServices>::AddTo(object);
    Engine::Application::OnQuitting().Add(services.Get(), &ApplicationServices::OnApplicationQuitting);

    const auto helper = object.Add<ApplicationSessionHelper>();
    helper->OnPause.Add(services.Get(), RelayPause);
    services->InitializeComponents(*helper);
}

bool ApplicationSession::IsStarted() {
    return services != nullptr;
}

void ApplicationSession::InitializeGame() {
    if (services->gameSession) {
        Engine::Log::Error("[ApplicationSession] Multiple GameSession initialization denied.");
        return;
    }
    Engine::SceneObject& object = CreatePersistentObject("GameSession");
    services->gameSession = SceneOwned<::GameSession>::AddTo(object, object);
    try {
        services->gameSession->Initialize();
    } catch (const std::exception& error) {
        Engine::Log::Exception("Starting the game", error);
        RecoverFromFailedStart();
        return;
    }
    services->suspectSave = nullptr;
    Crashlytics().SetMetadata("loaded_version", Persistence::LoadedVersion().ToString());
}

void ApplicationSession::Reload() {
    // Without a loaded save there is nothing to write back, which must not be taken for a wish to delete the file.
    if (!Persistence::GameSaveFile()) {
        Persistence::Load();
    }
    ReloadWithNewSave(Persistence::GameSaveFile());
}

void ApplicationSession::ReloadWithNewSave(std::shared_ptr<GameSaveFile> gameSaveFile) {
    Engine::Log::Info("Reloading application");
    MainThread::Schedule([gameSaveFile = std::move(gameSaveFile)] {
        const bool isReloading = Engine::Scenes::Find("Reload") != nullptr;
        // The session goes at the end of the frame, well clear of the button handler that asked for this.
        Engine::Scenes::Unload("Main", [gameSaveFile] { FinishReload(gameSaveFile); });
        if (!isReloading) {
            Engine::Scenes::CreateEmpty("Reload");
            Engine::Guard("ApplicationSession::OnReload", [] { OnReload.Raise(); });
            Engine::Scenes::Load("Loading");
        }
    });
}

const SemanticVersion& ApplicationSession::Version() {
    static const SemanticVersion version(VersionText);
    return version;
}

const std::string& ApplicationSession::BuildNumber() {
    return services->buildNumber;
}

bool ApplicationSession::IsQuitting() {
    return services && services->isQuitting;
}

Engine::Ref<GameSession> ApplicationSession::GameSession() {
    return services ? services->gameSession : nullptr;
}

GameSettings& ApplicationSession::Settings() {
    return Require(services->settings);
}

User& ApplicationSession::User() {
    return Require(services->user);
}

FirebaseManager& ApplicationSession::Firebase() {
    return Require(services->firebase);
}

CrashlyticsManager& ApplicationSession::Crashlytics() {
    return Require(services->crashlytics);
}

FlurryManager& ApplicationSession::FlurryManager() {
    return Require(services->flurryManager);
}

TenjinManager& ApplicationSession::TenjinManager() {
    return Require(services->tenjinManager);
}

FacebookManager& ApplicationSession::FacebookManager() {
    return Require(services->facebookManager);
}

ConnectionVerifier& ApplicationSession::ConnectionVerifier() {
    return Require(services->connectionVerifier);
}
