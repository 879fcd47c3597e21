#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Button;
}

/// A hint that its button toggles and any other touch dismisses. Only one shows at a time.
class Tooltip : public Engine::Component {
public:
    void Open();

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    virtual bool CanShow() const { return true; }

    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::Button> openButton;

private:
    Engine::Routine WaitForTouch();

    inline static Engine::Ref<Tooltip> activeTooltip;
    UniqueCoroutine waitForTouchRoutine{*this};
};
