/*
 * Runs an animator for the length of one clip by means of a coroutine, whose parameters are taken
 * by value so that they outlive its pauses.
 */
#include "ui/effects/AnimatorExtensions.h"

#include "engine/animation/Animator.h"

Engine::Routine AnimatorExtensions::PlayAndDisable(Engine::Ref<Engine::Animator> animator, std::string animation) {
    animator->SetEnabled(true);
    animator->Play(animation);
    co_await Engine::NextFrame();
    // Read a frame after Play; if no clip is playing then, the wait is 0 seconds and the animator
    // is soon switched off.
    co_await Engine::Seconds(GetClipDuration(*animator, 0));
    co_await Engine::NextFrame();
    animator->SetEnabled(false);
}

float AnimatorExtensions::GetClipDuration(const Engine::Animator& animator, int layerIndex) {
    const std::optional<float> length = layerIndex == 0 ? animator.ClipLength() : std::nullopt;
    if (!length) {
        Engine::Log::Error("Animator is not playing!");
    }
    return length.value_or(0);
}
