#pragma once

#include "engine/scene/Component.h"

class ICommandTableTab;

/// The base of whatever runs a scene that is opened over the game and closed again, such as a loot box's. It keeps the
/// world's fog out of that scene, and on the way out puts back what it changed.
class StandaloneSceneManager : public Engine::Component {
public:
    /// With storeOpenTab, the command table's open tab is selected again at the end.
    virtual void StartScene(std::string newSceneName, bool storeOpenTab);
    virtual void EndScene();

protected:
    virtual void DisableElements() = 0;
    virtual void RestoreElements() = 0;
    virtual void RaiseSceneStart() = 0;
    virtual void RaiseSceneExit() = 0;

private:
    void RestoreOpenTab() const;

    std::string sceneName;
    Engine::Ref<ICommandTableTab> lastOpenTab;
    bool isFogEnabled = false;
};
