#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class RectTransform;
}

/// Two letterbox bars that slide in from beyond the top and the bottom of the screen.
class CinematicUI final : public Engine::Component {
public:
    /// From the moment the bars are asked in until they are out again.
    bool Active() const { return active; }
    void Enable(bool enabled) { tween.Start(EnableRoutine(enabled)); }
    /// Shows the object at once, and returns the move for the caller to run.
    Engine::Routine EnableRoutine(bool enabled);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override { tween.Stop(); }
    Engine::Routine Tween(bool enabled);

    Engine::Ref<Engine::RectTransform> top;
    Engine::Ref<Engine::RectTransform> bot;

    Engine::Vec2 topInitPos{0};
    Engine::Vec2 botInitPos{0};
    bool active = false;
    UniqueCoroutine tween{*this};
};
