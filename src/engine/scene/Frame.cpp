#include "engine/scene/Frame.h"

#include "engine/animation/Animator.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Canvas.h"

namespace Engine::Frame {
namespace {

/// Leaves the scenes fit to be drawn: what was doomed is gone, what is new has started, and all is laid out.
void Settle() {
    Lifecycle::DestroyDoomed();
    Scenes::FinishUnloads();
    Lifecycle::StartPending();
    Lifecycle::DestroyDoomed();
    Canvas::UpdateAll();
}

} // namespace

void Step(float realSeconds) {
    Time::Advance(realSeconds);
    Log::Deliver();
    Input::BeginFrame();
    EventSystem::Dispatch();
    Scenes::AdvanceLoads();

    Lifecycle::StartPending();
    Lifecycle::Tick();
    Scheduler::ResumeDue();
    Animator::UpdateAll();
    ParticleSystem::UpdateAll();
    Collider::UpdateTriggers();

    Lifecycle::StartPending();
    Lifecycle::LateTick();
    Settle();

    Scheduler::ResumeAtEndOfFrame();
    Settle();
    Preferences::Commit();
}

} // namespace Engine::Frame
