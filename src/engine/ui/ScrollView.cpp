/*
 * Moves a content rectangle behind a clipping view by changing its local position. A drag places
 * the content relative to where finger and content were at its start; once the finger lifts, the
 * speed measured during the drag carries it on, and the wheel or a scrollbar can move it too.
 * LateTick ties this together each frame: it glides or measures speed, updates the scrollbar, then
 * raises OnScrolled if the offset differs from the last frame's. Travel gives the limits that
 * these movements share.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {

/// The share of a glide's speed that is left after one second.
constexpr float SpeedKept = 0.1f;
// Exponential decay alone would not reach zero, so slower speeds, in local units per second, count
// as rest.
constexpr float RestSpeed = 8;
/// How fast the content returns from beyond an end, and a glide dies there, as rates of exponential decay.
constexpr float SpringRate = 14;
constexpr float BrakeRate = 30;
// An overshoot this small snaps to the end instead of springing for ever.
constexpr float RestDistance = 0.5f;
constexpr float WheelStep = 140;

/// How far the content gives when it is pulled beyond an end: less and less, and never by the whole view.
float Stretch(float overshoot, float viewLength) {
    // In a view 1000 long, a pull 1000 beyond the end shows as 1000 * (1 - 1 / 1.55), about 355.
    return std::copysign(viewLength * (1 - 1 / (0.55f * std::abs(overshoot) / viewLength + 1)), overshoot);
}

} // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Optional("content", content);
    fields.Optional("vertical", scrolls.y);
    fields.Optional("horizontal", scrolls.x);
    fields.Optional("elastic", isElastic);
    fields.Optional("scrollbar", scrollbar);
}

void ScrollView::OnCreate() {
    if (scrollbar) {
        // This does not echo: ShowScrollbar uses SetValue, which does not raise OnDragged.
        scrollbar->OnDragged.Add(this, [this](float position) { SetPosition(MainAxis(), position); });
    }
}

void ScrollView::OnDeactivate() {
    isDragging = false;
    velocity = {};
}

RectTransform& ScrollView::Content() const {
    return content ? *content : *Object().Child(0).Get<RectTransform>();
}

void ScrollView::Influence(WidgetState& state) const {
    state.visibleArea = state.VisiblePartOf(Rectangle());
}

Vec2 ScrollView::Offset() const {
    return Content().Object().LocalPosition();
}

void ScrollView::MoveTo(Vec2 offset) {
    // The mix picks per axis, so an axis that does not scroll keeps its present offset.
    if (const Vec2 moved = glm::mix(Offset(), offset, scrolls); moved != Offset()) {
        Content().Object().SetLocalPosition({moved, Content().Object().LocalPosition().z});
    }
}

Rect ScrollView::Travel() const {
    const RectTransform& moving = Content();
    const Rect view = moving.ParentRect()->LocalRect();
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(moving.Size(), view.Size());
    // With a view from -200 to 200, content 1000 high and a pivot of 1, max is 800 and min is 200.
    // At 200 the content's top meets the view's top, at 800 the bottoms meet.
    const Vec2 max = view.min + size * moving.Pivot();
    return {max - (size - view.Size()), max};
}

float ScrollView::Position(int axis) const {
    RectTransform::UpdateLayouts();
    const Rect travel = Travel();
    const float length = travel.Size()[axis];
    // Positions run against offsets, hence max minus offset. With nothing to scroll, the axis
    // number itself is the answer: 1 for the top, 0 for the left.
    return length > 0 ? (travel.max[axis] - Offset()[axis]) / length : static_cast<float>(axis);
}

void ScrollView::SetPosition(int axis, float position) {
    RectTransform::UpdateLayouts();
    const Rect travel = Travel();
    Vec3 offset = Content().Object().LocalPosition();
    offset[axis] = Lerp(travel.max[axis], travel.min[axis], position);
    Content().Object().SetLocalPosition(offset);
    // Otherwise the glide would carry the content away from the place just set.
    velocity[axis] = 0;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? scrolls.x : scrolls.y;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    isDragging = IsActiveAndEnabled();
    pointerAtDragStart = Rectangle().ScreenToLocal(event.position);
    offsetAtDragStart = previousOffset = Offset();
    velocity = {};
}

void ScrollView::OnDrag(PointerEvent& event) {
    const Vec2 wanted = offsetAtDragStart + Rectangle().ScreenToLocal(event.position) - pointerAtDragStart;
    // The sum is not finite if either coordinate is not, so one test covers both.
    if (!isDragging || !std::isfinite(wanted.x + wanted.y)) {
        return;
    }
    const Rect travel = Travel();
    Vec2 offset = glm::clamp(wanted, travel.min, travel.max);
    for (const int axis : {0, 1}) {
        // Only the part beyond the end is damped; an inelastic view stops dead there.
        offset[axis] += isElastic ? Stretch(wanted[axis] - offset[axis], Rectangle().Size()[axis]) : 0;
    }
    MoveTo(offset);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    isDragging = false;
}

void ScrollView::OnWheel(float notches) {
    Vec2 offset = Offset();
    offset[MainAxis()] += notches * (scrolls.y ? -WheelStep : WheelStep);
    const Rect travel = Travel();
    MoveTo(glm::clamp(offset, travel.min, travel.max));
    velocity = {};
}

void ScrollView::LateTick() {
    RectTransform::UpdateLayouts();
    const float seconds = Time::UnscaledDelta();
    if (!isDragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        // At 60 frames a second each frame contributes a third, so one jerky frame does not decide
        // the glide, and a resting finger lets the speed fade.
        velocity = Lerp(velocity, (Offset() - previousOffset) / seconds, seconds * 20);
    }
    ShowScrollbar();
    // Comparing offsets also catches moves made directly by other code.
    if (std::exchange(previousOffset, Offset()) != Offset()) {
        OnScrolled.Raise();
    }
}

void ScrollView::Glide(float seconds) {
    const Rect travel = Travel();
    Vec2 offset = Offset() + velocity * seconds;
    const Vec2 inside = glm::clamp(offset, travel.min, travel.max);
    for (const int axis : {0, 1}) {
        const float overshoot = offset[axis] - inside[axis];
        velocity[axis] *= overshoot == 0 ? std::pow(SpeedKept, seconds) : std::exp(-BrakeRate * seconds);
        if (std::abs(velocity[axis]) < RestSpeed) {
            velocity[axis] = 0;
        }
        const bool springs = isElastic && std::abs(overshoot) > RestDistance;
        offset[axis] = inside[axis] + (springs ? overshoot * std::exp(-SpringRate * seconds) : 0);
    }
    MoveTo(offset);
}

void ScrollView::ShowScrollbar() {
    if (scrollbar) {
        scrollbar->SetSize(Rectangle().Size()[MainAxis()] / Content().Size()[MainAxis()]);
        scrollbar->SetValue(Position(MainAxis()));
    }
}

} // namespace Engine
