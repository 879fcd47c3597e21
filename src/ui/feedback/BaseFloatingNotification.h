#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Label;
}

/// A signed amount that pops up beside a counter, plays its "Show" clip and hides again. It listens from its first
/// frame on, also while it is hidden.
class BaseFloatingNotification : public Engine::Component {
public:
    void ShowNotification(int delta);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    virtual void AddListeners() = 0;
    virtual bool ShouldShowNotification() const = 0;

private:
    Engine::Routine Show();

    Engine::Ref<Engine::Label> valueText;
    UniqueCoroutine tweenRoutine{*this};
};
