#include "app/StartGame.h"

#include "debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "persistence/Persistence.h"
#include "platform/Platform.h"

void StartGame() {
    // Before anything is on screen, so that a save that cannot be opened refuses the start as it is, untouched.
    Persistence::RequireOpenable();
    Platform::UseLocalServices();
    DebugConsole::CreateIfAllowed();
    Engine::Scenes::Load("Loading");
}
