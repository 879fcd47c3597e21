#pragma once

#include "engine/scene/Scenes.h"

namespace SceneUtils {

using LoadWatcher = std::function<void(std::shared_ptr<Engine::SceneLoad>)>;

/// Loads a scene behind the session's full-screen fade. The watcher, if any, gets the load as soon as it exists.
Engine::Routine LoadSceneAsync(std::string sceneName, LoadWatcher watcher, Engine::LoadMode mode);

} // namespace SceneUtils
