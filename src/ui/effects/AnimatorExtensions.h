#pragma once

#include "engine/core/Task.h"

#include <string>

namespace Engine {
class Animator;
}

namespace AnimatorExtensions {

/// Plays one state to its end, as long as the clip on layer 0 lasts, and then switches the animator off.
Engine::Routine PlayAndDisable(Engine::Ref<Engine::Animator> animator, std::string animation);
/// The length in seconds of the clip that is playing on that layer. With none it logs an error and gives 0. The
/// engine's animators play on layer 0 alone, so on any other layer nothing plays.
float GetClipDuration(const Engine::Animator& animator, int layerIndex);

} // namespace AnimatorExtensions
