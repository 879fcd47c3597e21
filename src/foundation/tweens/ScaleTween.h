#pragma once

#include "engine/core/Curve.h"
#include "foundation/routines/UniqueCoroutine.h"

/// Steps a widget through a list of scales, or lets it bounce between two of them.
class ScaleTween final : public Engine::Component {
public:
    Engine::Vec3 CurrentScale() const { return Object().LocalScale(); }
    /// Snaps to the first scale. The next step still starts from the step that was reached.
    void ResetScale() { SnapTo(scales.at(0)); }

    /// Both take their step at once, and return a routine that plays the move and waits for it.
    Engine::Routine NextScale() { return GoToScale(Step(1)); }
    Engine::Routine PreviousScale() { return GoToScale(Step(-1)); }
    void Bounce() { currentRoutine.Start(PlayBounce()); }

private:
    static constexpr float TweenTime = 1;

    void Describe(Engine::Fields& fields) override;
    Engine::Vec2 Step(int direction);
    void SnapTo(Engine::Vec2 scale) { Object().SetLocalScale({scale, 1}); }
    Engine::Routine GoToScale(Engine::Vec2 target);
    Engine::Routine PlayBounce();
    Engine::Routine Scale(Engine::Vec2 target);

    Engine::Curve tweenCurve;
    float speed = 1;
    std::vector<Engine::Vec2> scales{{1, 1}, {1.1f, 1.1f}};

    int index = 0;
    UniqueCoroutine currentRoutine{*this};
};
