#include "app/StartGame.h"

#include "debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

void StartGame() {
    Platform::UseLocalServices();
    DebugConsole::CreateIfAllowed();
    Engine::Scenes::Load("Loading");
}
