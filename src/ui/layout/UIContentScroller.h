#pragma once

#include "engine/core/Curve.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class RectTransform;
}

/// Slides a content rectangle between fixed positions.
class UIContentScroller : public Engine::Component {
public:
    /// Raised when a move ends, and also whenever a new move or a snap takes over.
    Engine::Event<> OnTweenComplete;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// The position that it was last sent to.
    int CurrentPosition() const { return currentPosition; }

    /// An inactive scroller snaps.
    void TweenTo(int positionIndex);
    void SnapTo(int positionIndex);
    /// These say whether there was such a position.
    virtual bool TweenToNext() { return TryTweenTo(currentPosition + 1); }
    virtual bool TweenToPrevious() { return TryTweenTo(currentPosition - 1); }

protected:
    void Describe(Engine::Fields& fields) override;
    /// For a subclass that finds its content and its positions itself.
    void DescribeMotion(Engine::Fields& fields);
    void OnDeactivate() override;

    Engine::Ref<Engine::RectTransform> content;
    std::vector<Engine::Vec2> positions;

private:
    static constexpr float TweenTime = 1;

    bool TryTweenTo(int positionIndex);
    void StopMove();
    Engine::Vec2 AdjustedPosition(int positionIndex) const;
    Engine::Routine Move(Engine::Vec2 target);

    /// The share of the remaining way that a frame covers.
    Engine::Curve tweenCurve;
    float speed = 1;
    bool ignoreX = false;
    bool ignoreY = false;

    int currentPosition = 0;
    UniqueCoroutine moveRoutine{*this};
};
