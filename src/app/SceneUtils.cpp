/*
 * Starts the fade and the load together, but activates the scene only when the transition time has
 * passed and the load is far enough along, so the switch happens behind the fade.
 */
#include "app/SceneUtils.h"

#include "app/GameSession.h"
#include "foundation/routines/Yielder.h"
#include "ui/transitions/SceneTransitionsUI.h"

Engine::Routine SceneUtils::LoadSceneAsync(std::string sceneName, LoadWatcher watcher, Engine::LoadMode mode) {
    constexpr float ReadyToActivate = 0.9f;

    // Needs a current session whose transition screen has been made.
    const Engine::Ref<SceneTransitionsUI> transition = GameSession::Current()->SceneTransition();
    transition->FadeIn();
    const auto load = Engine::Scenes::Load(std::move(sceneName), mode);
    if (watcher) {
        watcher(load);
    }
    load->AllowActivation(false);

    co_await Yielder::WaitTransitionTime;
    co_await Engine::Until([&] { return load->Progress() >= ReadyToActivate; });
    load->AllowActivation(true);
    transition->FadeOut();
    co_await Engine::Until([&] { return load->IsDone(); });
}
