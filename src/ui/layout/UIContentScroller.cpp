/*
 * Moves a content rectangle to one of a list of positions, either at once or through a routine
 * that advances each frame. Tweens and snaps both go through StopMove() first, so at most one move
 * runs, and both take their target from AdjustedPosition(), which leaves ignored axes alone.
 * Subclasses may fill in the content and positions later, so the list can be empty for a time.
 */
#include "ui/layout/UIContentScroller.h"

#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(UIContentScroller);

void UIContentScroller::Describe(Engine::Fields& fields) {
    fields("content", content);
    fields("positions", positions);
    DescribeMotion(fields);
}

void UIContentScroller::DescribeMotion(Engine::Fields& fields) {
    fields.Optional("tweenCurve", tweenCurve);
    fields.Optional("speed", speed);
    fields.Optional("ignoreX", ignoreX);
    fields.Optional("ignoreY", ignoreY);
}

void UIContentScroller::OnDeactivate() {
    // Stops the routine directly rather than through StopMove(), so listeners of OnTweenComplete
    // are not called during deactivation.
    moveRoutine.Stop();
    // AdjustedPosition(0) would throw on an empty list.
    if (!positions.empty()) {
        content->SetAnchoredPosition(AdjustedPosition(0));
    }
}

void UIContentScroller::TweenTo(int positionIndex) {
    if (!IsActiveInHierarchy()) {
        SnapTo(positionIndex);
        return;
    }
    // Raises OnTweenComplete even when no move was running, and before currentPosition changes, so
    // listeners still see the old index.
    StopMove();
    moveRoutine.Start(Move(AdjustedPosition(positionIndex)));
    currentPosition = positionIndex;
}

void UIContentScroller::SnapTo(int positionIndex) {
    StopMove();
    content->SetAnchoredPosition(AdjustedPosition(positionIndex));
    currentPosition = positionIndex;
}

bool UIContentScroller::TryTweenTo(int positionIndex) {
    const bool exists = positionIndex >= 0 && positionIndex < PositionCount();
    if (exists) {
        TweenTo(positionIndex);
    }
    return exists;
}

void UIContentScroller::StopMove() {
    moveRoutine.Stop();
    OnTweenComplete.Raise();
}

// Where an ignore flag is set, mix() picks the content's present coordinate instead of the stored
// one. An index outside the list throws, a negative one included, since the cast makes it huge.
Engine::Vec2 UIContentScroller::AdjustedPosition(int positionIndex) const {
    return glm::mix(positions.at(static_cast<std::size_t>(positionIndex)), content->AnchoredPosition(),
                    glm::bvec2(ignoreX, ignoreY));
}

// Each step starts from where the content is now, not from where the move began, so the curve's
// values compound: two frames at 0.5 cover 75% of the way. The move lasts TweenTime / speed
// seconds, so a speed of 2 takes half a second.
Engine::Routine UIContentScroller::Move(Engine::Vec2 target) {
    for (float elapsed = 0; elapsed < TweenTime;) {
        elapsed += Engine::Time::Delta() * speed;
        content->SetAnchoredPosition(Engine::Lerp(content->AnchoredPosition(), target, tweenCurve.Evaluate(elapsed)));
        co_await Engine::NextFrame();
    }
    OnTweenComplete.Raise();
}
