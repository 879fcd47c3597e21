#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

/// The full-screen fade that covers a scene load and softens every switch to or from a full-screen view.
class SceneTransitionsUI final : public Engine::Component {
public:
    /// In seconds.
    static constexpr float TRANSITION_TIME = 0.2f;

    /// Covers the screen.
    void FadeIn();
    /// Uncovers it, starting from covered whatever it showed before.
    void FadeOut();

    void SetBlackScreen(bool active);
    Engine::Routine TransitionTo(float targetAlpha, float time);
    /// Waits, and then switches the fade off.
    Engine::Routine DisableFade(float transitionTime);
    void StopAll();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Trigger(std::string_view trigger, std::string_view opposite);

    Engine::Ref<Engine::Image> fadeImage;
    Engine::Ref<Engine::Animator> animator;
    UniqueCoroutine fadeRoutine{*this};
};
