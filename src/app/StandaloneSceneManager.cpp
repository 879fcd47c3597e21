/*
 * Brackets a scene that runs over the game. StartScene records the fog and, on request, the open
 * tab before the derived class disables its elements; EndScene fades, unloads the scene and then
 * puts these back. The two calls must come in pairs, since both work on the same stored values.
 */
#include "app/StandaloneSceneManager.h"

#include "app/GameSession.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scenes.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/ICommandTableTab.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/transitions/SceneTransitionsUI.h"

namespace {

Engine::Ref<ICommandTableTab> ActiveTab() {
    return GameSession::Current()->PersistentUI()->CommandTableUI()->ActiveTab();
}

} // namespace

void StandaloneSceneManager::StartScene(std::string newSceneName, bool storeOpenTab) {
    // Reads the old setting and switches the fog off in one step. A second start before the end
    // would store false.
    isFogEnabled = std::exchange(Engine::SceneFog().isOn, false);
    sceneName = std::move(newSceneName);
    lastOpenTab = storeOpenTab ? ActiveTab() : nullptr;
    DisableElements();
    RaiseSceneStart();
}

void StandaloneSceneManager::EndScene() {
    const Engine::Ref<GameSession> session = GameSession::Current();
    if (!session) {
        return;
    }
    session->SceneTransition()->FadeOut();
    Engine::Scenes::Unload(sceneName);
    Engine::SceneFog().isOn = isFogEnabled;
    RestoreElements();
    RestoreOpenTab();
    session->AudioManager()->SoundEffectsManager()->ClosePopup();
    RaiseSceneExit();
    session->PersistentUI()->CloseableUIManager()->SetHandleBackButton(true);
}

void StandaloneSceneManager::RestoreOpenTab() const {
    // Selecting the tab that is already active is skipped, so its OnSelect does not run again.
    if (lastOpenTab && lastOpenTab != ActiveTab()) {
        lastOpenTab->OnSelect();
    }
}
