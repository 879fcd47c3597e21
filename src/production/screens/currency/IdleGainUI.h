#pragma once

#include "foundation/Number.h"
#include "ui/widgets/SelfContainedUI.h"

namespace Engine {
class Label;
}
class ScaleTween;

/// The HUD's line of what the hangar on screen earns in a second, batteries included. It bounces when an upgrade has
/// raised that.
class IdleGainUI final : public SelfContainedUI {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;

    /// Says whether the rate has grown.
    bool RefreshIdleGain();
    void HandleWorkAreaUpgraded();

    Engine::Ref<Engine::Label> label;
    Engine::Ref<ScaleTween> tween;
    Number previousIdleGain;
};
