#pragma once

#include "engine/core/Task.h"

#include <string>

namespace Engine {
class Animator;
}

namespace AnimatorExtensions {

/// Plays one state to its end and then switches the animator off.
Engine::Routine PlayAndDisable(Engine::Ref<Engine::Animator> animator, std::string animation);
/// The length in seconds of the clip that is playing. With none it logs an error and gives 0.
float GetClipDuration(const Engine::Animator& animator);

} // namespace AnimatorExtensions
