/*
 * Moves an index along the list of scales and eases the object towards the scale found there. The
 * index changes when a step is taken, not when its move ends, so quick steps add up.
 */
#include "foundation/tweens/ScaleTween.h"

ENGINE_REGISTER(ScaleTween);

void ScaleTween::Describe(Engine::Fields& fields) {
    fields.Optional("tweenCurve", tweenCurve);
    fields.Optional("speed", speed);
    fields.Optional("scales", scales);
}

Engine::Vec2 ScaleTween::Step(int direction) {
    // Stays on the first or last scale at the ends. An empty list gives index 0, and at() then
    // throws.
    index = std::max(0, std::min(index + direction, static_cast<int>(scales.size()) - 1));
    return scales.at(static_cast<std::size_t>(index));
}

Engine::Routine ScaleTween::GoToScale(Engine::Vec2 target) {
    currentRoutine.Start(Scale(target));
    co_await currentRoutine.CoroutineInstance();
}

Engine::Routine ScaleTween::PlayBounce() {
    SnapTo(Step(-1));
    // Awaits Scale directly, because this already runs in currentRoutine, which GoToScale would
    // start anew.
    co_await Scale(Step(1));
    co_await Scale(Step(-1));
}

Engine::Routine ScaleTween::Scale(Engine::Vec2 target) {
    for (float elapsed = 0; elapsed < TweenTime;) {
        // A speed of 2 ends the move in half a second.
        elapsed += Engine::Time::Delta() * speed;
        // From the scale it has now, so that a tween which replaces another takes over smoothly.
        SnapTo(Engine::Lerp(Engine::Vec2(CurrentScale()), target, tweenCurve.Evaluate(elapsed)));
        co_await Engine::NextFrame();
    }
}
