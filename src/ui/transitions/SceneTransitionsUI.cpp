/*
 * Covers and uncovers the screen with one image, in two ways: FadeIn and FadeOut set triggers on
 * the animator, while SetBlackScreen and TransitionTo write the image's alpha themselves. Both
 * ways switch the image on, and StopAll switches it off.
 */
#include "ui/transitions/SceneTransitionsUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/text/Strings.h"

ENGINE_REGISTER(SceneTransitionsUI);

void SceneTransitionsUI::OnCreate() {
    // Inactive children count here, so the image is found even when it starts out hidden.
    fadeImage = GetInChildren<Engine::Image>(Engine::Search::IncludeInactive);
    animator = GetInChildren<Engine::Animator>();
}

void SceneTransitionsUI::FadeIn() {
    if (IsActiveAndEnabled()) {
        Trigger("fadeIn", "fadeOut");
    }
}

void SceneTransitionsUI::FadeOut() {
    if (animator) {
        Trigger("fadeOut", "fadeIn");
    }
}

void SceneTransitionsUI::Trigger(std::string_view trigger, std::string_view opposite) {
    // Of two requests in one frame the later holds; otherwise a stale "fadeIn" could leave the screen covered.
    animator->ResetTrigger(opposite);
    animator->SetTrigger(trigger);
    fadeImage->SetEnabled(true);
}

void SceneTransitionsUI::SetBlackScreen(bool active) {
    if (IsActiveAndEnabled()) {
        Engine::Log::Info("{}", StringExtensions::ToColor("fading", {1, 0, 0, 1}));
        fadeImage->SetEnabled(true);
        fadeImage->SetAlpha(active ? 1 : 0);
    }
}

Engine::Routine SceneTransitionsUI::TransitionTo(float targetAlpha, float time) {
    fadeImage->SetEnabled(true);
    // Starting from the alpha of the moment lets a transition take over from a half-finished one
    // without a jump.
    const float startAlpha = fadeImage->Alpha();
    for (float elapsed = 0; elapsed < time;) {
        // Time is added before the alpha is set, so the last pass works with a ratio of at least
        // 1. With a time of 0.2 and frames of 0.06, the ratios are 0.3, 0.6, 0.9 and 1.2.
        elapsed += Engine::Time::Delta();
        fadeImage->SetAlpha(Engine::Lerp(startAlpha, targetAlpha, elapsed / time));
        co_await Engine::NextFrame();
    }
}

void SceneTransitionsUI::Describe(Engine::Fields& fields) {
    fields.Action("StopAll", this, &SceneTransitionsUI::StopAll);
}

Engine::Routine SceneTransitionsUI::DisableFade(float transitionTime) {
    co_await Engine::Seconds(transitionTime);
    co_await Engine::NextFrame();
    StopAll();
}

void SceneTransitionsUI::StopAll() {
    fadeRoutine.Stop();
    fadeImage->SetEnabled(false);
}
