#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

class ButtonBehaviourUI;
class SuperWorker;
class SuperWorkerBoostManager;
class WorldAnchor;

namespace Engine {
class Label;
struct TextStyle;
} // namespace Engine

/// The button over the avatar that starts the leader's boost, and counts down the boost and then its cooldown.
class SuperWorkerBoostButtonUI final : public Engine::Component {
public:
    bool Interactable() const { return interactable; }
    /// Switched off, it looks as if cooling down; switched on, it stays so until the boost's state next changes.
    void SetInteractable(bool value);
    bool EnableGlow() const { return glow->IsActiveSelf(); }
    void SetEnableGlow(bool value) { glow->SetActive(value); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override { EvaluateButtonState(); }

    void Setup(SuperWorker& leader);
    void EvaluateButtonState();
    void ShowState(Engine::SceneObject& state);
    void ShowCooldown();
    void CountDownTo(Engine::DateTime (SuperWorkerBoostManager::*end)() const, const Engine::TextStyle* style);
    void OnClick();

    Engine::Ref<ButtonBehaviourUI> activateBoostButton;
    Engine::Ref<WorldAnchor> activateBoostAnchor;
    Engine::Ref<Engine::Label> statusText;
    Engine::Ref<Engine::SceneObject> onState;
    Engine::Ref<Engine::SceneObject> offState;
    Engine::Ref<Engine::SceneObject> readyState;
    Engine::Ref<Engine::SceneObject> glow;
    const Engine::TextStyle* cooldownFontMaterial = nullptr;
    const Engine::TextStyle* activeFontMaterial = nullptr;

    Engine::Ref<SuperWorker> superWorker;
    bool interactable = true;
    UniqueCoroutine timerRoutine{*this};
};
