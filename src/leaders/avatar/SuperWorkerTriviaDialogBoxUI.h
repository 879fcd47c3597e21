#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

/// The leader's speech bubble: three dots at first, which unfold into a text.
class SuperWorkerTriviaDialogBoxUI final : public Engine::Component {
public:
    void ShowShortText();
    void ShowLongtext(std::string text);
    /// Lets an unfolding finish first.
    void Hide();

private:
    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override;

    Engine::Routine ChangeText(std::string text);
    Engine::Routine FadeText(float from, float to);
    Engine::Routine Unfold();
    Engine::Routine HideWhenStill();
    void PlaceBetween(float unfolded);

    /// Where the bubble is when folded and when unfolded.
    Engine::Ref<Engine::RectTransform> contracted;
    Engine::Ref<Engine::RectTransform> expanded;
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::Label> dialogText;
    float transitionTime = 0.25f;
    float textFadeTime = 0.15f;

    std::optional<std::string> pendingText;
    UniqueCoroutine tweenRoutine{*this};
    UniqueCoroutine hideRoutine{*this};
};
