#include "ui/transitions/UITransition.h"

#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(UITransition);

void UITransition::Describe(Engine::Fields& fields) {
    fields.Optional("speed", speed);
}

void UITransition::OnCreate() {
    float left = 0;
    float right = 0;
    for (const auto& part : GetAllInChildren<Engine::RectTransform>(Engine::Search::IncludeInactive)) {
        const auto corners = part->WorldCorners();
        left = std::min(left, corners.front().x);
        right = std::max(right, corners.back().x);
    }
    // The corners are in screen pixels, but the panel moves in its parent's design pixels.
    width = (right - left) / Object().Parent()->WorldScale().x;
}

void UITransition::Transition(bool movingRight, std::function<void()> onMidTransitionCallback) {
    SetActive(true);
    if (IsActiveInHierarchy()) {
        transitionRoutine.Start(Slide(movingRight, std::move(onMidTransitionCallback)));
    } else {
        SetActive(false);
    }
}

void UITransition::OnDeactivate() {
    // When the HUD is hidden in the middle of a slide, the panel must not come back with it.
    transitionRoutine.Stop();
    Object().SetLocalPosition(GetOrigin(true));
}

Engine::Routine UITransition::Slide(bool movingRight, std::function<void()> onMidTransitionCallback) {
    Object().SetLocalPosition(GetOrigin(movingRight));
    co_await MoveTo({0, 0, 0});
    if (onMidTransitionCallback) {
        Engine::Guard("UITransition", onMidTransitionCallback);
    }
    co_await MoveTo(GetDestination(movingRight));
    SetActive(false);
}

Engine::Routine UITransition::MoveTo(Engine::Vec3 target) {
    for (float factor = 0; factor <= 1;) {
        Object().SetLocalPosition(Engine::Lerp(Object().LocalPosition(), target, factor));
        factor += Engine::Time::Delta() * speed;
        co_await Engine::NextFrame();
    }
}
