#pragma once

#include "engine/scene/Template.h"

class GameSession;
struct SessionManagers;

/// Puts a game session together. Managers use those made before them while they are made, so the order matters.
class SessionBuilder {
public:
    SessionBuilder(GameSession& newSession, SessionManagers& newManagers)
        : session(newSession), managers(newManagers) {}

    /// Makes every manager, enters the current hangar and shows the first screen.
    void Build();
    /// Detaches the managers that listen to things which outlive the session.
    void DisposeManagers();

private:
    void LoadModels();
    static void PreloadAssets();
    void InstantiateSceneObjects();
    void CompleteInitialization();
    void InitializeGame();

    template <class Manager>
    Engine::Ref<Manager> Make(std::string_view path, Engine::Start start = Engine::Start::AsDesigned);

    GameSession& session;
    SessionManagers& managers;
};
