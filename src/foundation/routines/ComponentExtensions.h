#pragma once

#include "engine/scene/Component.h"

/// Calls that happen later, on a component's routine. They cannot be cancelled, and are lost when the component's
/// object is deactivated or destroyed first.
namespace ComponentExtensions {

void DelayCall(Engine::Component& host, Engine::Wait wait, std::function<void()> action);
/// After so many seconds of game time.
void DelayCall(Engine::Component& host, float seconds, std::function<void()> action);
/// With no frames to wait, the action runs inside this call.
void DelayCallByFrames(Engine::Component& host, int frameCount, std::function<void()> action);

} // namespace ComponentExtensions
