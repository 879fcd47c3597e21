#include "app/StartGame.h"

#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

void StartGame() {
    Platform::UseLocalServices();
    Engine::Scenes::Load("Loading");
}
