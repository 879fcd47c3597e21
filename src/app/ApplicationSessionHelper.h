#pragma once

#include "engine/scene/Component.h"

/// The application's foothold in the scene. The engine's pause reaches the game through it, and it hosts the routines
/// of services that outlive a game session.
class ApplicationSessionHelper final : public Engine::Component {
public:
    Engine::Event<bool> OnPause;

private:
    void OnAppPause(bool paused) override { OnPause.Raise(paused); }
};
