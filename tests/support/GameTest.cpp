/*
 * Boots the whole game inside a test, from a sample save or from what is on disk, and plays until
 * the first screen shows. Saves travel through the real save file: Boot writes one before the game
 * starts, Restart boots again from the one left there, and SavedGame reads it back.
 */
#include "support/GameTest.h"

#include "engine/core/GameClock.h"

#include "app/ApplicationSession.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/Platform.h"
#include "ui/hud/PersistentUI.h"
#include "universe/UniverseMap.h"

namespace {

bool IsFirstScreenUp() {
    // During loading the session and its interface may not exist yet, so each is checked before
    // the overlay is asked.
    const Engine::Ref<GameSession> session = GameSession::Current();
    return session && session->PersistentUI() && !session->PersistentUI()->BlackOverlay()->IsActiveSelf();
}

} // namespace

GameTest::GameTest() {
    Platform::Reset();
    Platform::UseLocalServices();
}

GameTest::~GameTest() {
    // A running application forgets the save by itself, after its last write.
    if (!ApplicationSession::IsStarted()) {
        Persistence::Unload();
    }
}

std::string GameTest::SampleSaveText(std::string_view name) {
    // Throws if there is no sample of that name.
    return Engine::Assets::ReadText(fmt::format("../tests/saves/{}.json", name)).value();
}

std::shared_ptr<GameSaveFile> GameTest::SampleSave(std::string_view name) {
    return std::make_shared<GameSaveFile>(Engine::FromJson<GameSaveFile>(SampleSaveText(name), {.isStored = true}));
}

void GameTest::Boot() {
    ApplicationSession::Initialize();
    Engine::Scenes::Load("Loading");
    if (!PlayUntil(IsFirstScreenUp, 5)) {
        // Throwing ends the test here, before later steps use a session that is not ready.
        throw Engine::InvalidOperation("The game did not reach its first screen.");
    }
    Step();
}

void GameTest::Boot(const std::shared_ptr<GameSaveFile>& save) {
    // The save must be on disk before the game starts, since the boot itself is given no save.
    PersistenceFileManager::Write(Persistence::TargetPath(), *save);
    Boot();
}

void GameTest::Restart(double secondsAway) {
    Engine::Application::Shutdown();
    // A new run knows only what the save kept of the clock.
    Engine::GameClock::Reset();
    // The clock moves while the game is down, so Restart(3600) boots into a world one hour later.
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(secondsAway));
    Platform::UseLocalServices();
    Boot();
}

void GameTest::EnterHangar() {
    // Does nothing when the map is closed, so it can be called from either place.
    if (Session().UniverseMap()->IsOpen()) {
        Session().UniverseMap()->ChangeHangar(Session().CurrentHangar());
        Play(0.5f);
    }
}

std::shared_ptr<GameSaveFile> GameTest::SavedGame() {
    // Reads the file and not the session, so it shows only what was really written, and gives null
    // when no save could be read.
    std::optional<GameSaveFile> save = PersistenceFileManager::Read<GameSaveFile>(Persistence::TargetPath());
    return save ? std::make_shared<GameSaveFile>(std::move(*save)) : nullptr;
}
