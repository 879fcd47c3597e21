/*
 * Sets up and plays the late game for benchmarks without waiting between frames. The constructor
 * prepares a folder, a fixed seed, a simulated clock and an edited save, and only then can the
 * game be started and stepped to the map or on into a hangar. The destructor shuts the game down
 * and deletes the folder.
 */
#include "bench/LateGame.h"

#include "app/GameSession.h"
#include "app/StartGame.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/scene/Frame.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "universe/UniverseMap.h"

LateGame::LateGame() : folder(std::filesystem::temp_directory_path() / ("novaquill-" + Engine::Random::NewGuid())) {
    constexpr int LevelWithEveryWorker = 200;

    Engine::Log::SetPrintedLevel(Engine::Log::Level::Warning);
    Engine::Application::Configure({folder});
    Engine::Screen::Resize({540, 1170});
    Engine::Random::Seed(1);
    Engine::WallClock::Simulate(*Engine::DateTime::FromIso("2030-01-07T12:00:00Z"));

    auto save = Engine::FromJson<GameSaveFile>(Engine::Assets::ReadText("../tests/saves/LateGame.json").value(),
                                               {.isStored = true});
    // Only the last hangar's floors are raised, the one that PlayToTheFullestHangar goes into.
    for (Floor& floor : save.Model().GameInfoModels().back().floors) {
        floor.level = LevelWithEveryWorker;
    }
    PersistenceFileManager::Write(Persistence::TargetPath(), save);
    // Leaves no queued work behind, so the save is in place before StartGame looks for it.
    Engine::Worker::Drain();
}

LateGame::~LateGame() {
    // Shutdown comes first, so that the game is done with the folder before it is removed.
    Engine::Application::Shutdown();
    std::filesystem::remove_all(folder);
}

void LateGame::PlayToTheMap() const {
    constexpr int MostFrames = 600;

    StartGame();
    for (int frame = 0; frame < MostFrames; ++frame) {
        Engine::Frame::Step();
        // The session can still be null in the first frames, hence the check before its map is
        // asked for.
        const Engine::Ref<GameSession> session = GameSession::Current();
        if (session && session->UniverseMap() && session->UniverseMap()->IsOpen()) {
            return;
        }
    }
    throw std::runtime_error("The game did not start.");
}

void LateGame::PlayToTheFullestHangar() const {
    PlayToTheMap();
    Play(1);
    GameSession& session = *GameSession::Current();
    session.UniverseMap()->ChangeHangar(session.CurrentHangar());

    SuperWorker& leader = session.SuperWorkerManager().GetSuperWorker("super_worker_01");
    leader.Upgrade();
    leader.ChangeHangar(session.CurrentHangar());
    Play(10);
    leader.BoostManager().TriggerBoost();
    Play(1);
}

void LateGame::Play(float seconds) {
    // Time is counted in whole frames, rounded to the nearest, so zero or less plays none.
    for (int frame = Engine::RoundToInt(seconds / Engine::Frame::Interval); frame > 0; --frame) {
        Engine::Frame::Step();
    }
}
