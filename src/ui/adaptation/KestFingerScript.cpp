/*
 * Passes finished swipes on to the gestures that components have registered. Tick follows the
 * current touch from frame to frame and remembers whether it has changed side. HandleSwipe drops
 * swipes that are too short or belong to the interface, then raises OnSwipe with that memory. The
 * wrapper made in AddGesture decides for each gesture whether a turn spoils it.
 */
#include "ui/adaptation/KestFingerScript.h"

#include "app/GameSession.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(KestFingerScript);

namespace {

constexpr float MinimumSwipeInches = 0.1f;
/// A finger that moves less than this in a frame is only trembling.
constexpr float MinimumStepPixels = 3;

/// Whether a touch that lands on this object belongs to it alone.
bool CapturesTouch(const Engine::SceneObject& object) {
    const auto session = GameSession::Current();
    if (!session || !session->UniverseMap() || !session->UniverseMap()->IsOpen()) {
        return false;
    }
    // The layers are asked before the button: the first group captures even without one, and the
    // second never captures, even under one.
    if (Engine::LayerMask::Of({"UI", "EndGameUI"}).Contains(object.GetLayer())) {
        return true;
    }
    if (Engine::LayerMask::Of({"Ignore Raycast", "UniverseUI"}).Contains(object.GetLayer())) {
        return false;
    }
    return object.GetInParents<Engine::Button>();
}

// Reduces a step to its stronger axis: (-8, 3) gives (-1, 0). A tie counts as vertical.
Engine::Vec2 SideOf(Engine::Vec2 step) {
    return glm::sign(std::abs(step.x) > std::abs(step.y) ? Engine::Vec2(step.x, 0) : Engine::Vec2(0, step.y));
}

} // namespace

void KestFingerScript::OnCreate() {
    instance = this;
    Engine::EventSystem::OnSwipe().Add(this, &KestFingerScript::HandleSwipe);
}

void KestFingerScript::AddGesture(Engine::Component& owner, SwipeGesture& gesture) {
    // The listener keeps a reference to the gesture, so the gesture must live until it is removed.
    OnSwipe.Add(&owner, [&gesture](Engine::Vec2 distance, bool changedDirection) {
        if (!changedDirection || !gesture.failOnDirectionChange) {
            gesture.OnEnded.Raise(distance);
        }
    });
}

void KestFingerScript::RemoveGesture(const Engine::Component& owner) {
    // Removal goes by owner, so an owner with several gestures loses them all at once.
    OnSwipe.RemoveAll(&owner);
}

void KestFingerScript::Tick() {
    const auto& touch = Engine::Input::CurrentTouch();
    if (!touch || touch->phase == Engine::TouchPhase::Began) {
        // Clearing on both conditions keeps a turn of the last touch from counting against the
        // next.
        heading.reset();
        hasTurned = false;
    } else if (glm::length(touch->delta) >= MinimumStepPixels) {
        const Engine::Vec2 side = SideOf(touch->delta);
        // The first real step has no heading to differ from, so it is compared with itself. Once
        // set, the turn stays set, even if the finger goes back to its first side.
        hasTurned = hasTurned || heading.value_or(side) != side;
        heading = side;
    }
}

void KestFingerScript::HandleSwipe(const Engine::Swipe& swipe) {
    if (glm::length(swipe.inches) >= MinimumSwipeInches &&
        !(swipe.pressedObject && CapturesTouch(*swipe.pressedObject))) {
        // hasTurned must still describe the touch that made this swipe, and a Tick without a touch
        // clears it.
        OnSwipe.Raise(swipe.distance, hasTurned);
    }
}
