#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"

/// Waits that many routines share. The times are game time.
namespace Yielder {

inline const Engine::Wait WaitHalfSecond = Engine::Seconds(0.5f);
inline const Engine::Wait WaitOneSecond = Engine::Seconds(1);
inline const Engine::Wait WaitTransitionTime = Engine::Seconds(0.2f);
inline const Engine::Wait WaitEndOfFrame = Engine::EndOfFrame();
/// Triggers are all the physics that there is, and they are tested once a frame.
inline const Engine::Wait WaitForPhysicsStep = Engine::NextFrame();

} // namespace Yielder

/// Lets so many whole frames go by: with 0 the routine goes on in the next one.
inline Engine::Wait WaitFrames(int frameCount) {
    return Engine::Until(
        [targetFrame = Engine::Time::FrameCount() + frameCount] { return Engine::Time::FrameCount() > targetFrame; });
}
