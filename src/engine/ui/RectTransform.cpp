/*
 * Keeps each rectangle's size and position in step with its parent, and lets layouts settle in
 * rounds. Follow recomputes anchor point and size at once and hands a new shape down the tree
 * through HandleReshaped and FollowBelow, while InvalidateLayout only queues the rectangle in
 * `dueLayouts`, which UpdateLayouts empties. A layout that resizes its members comes back through
 * Follow and so queues more work. Anchors, pivot and `sizeDelta` are the given facts; `size` and
 * `anchorPoint` are derived from them and the parent's area.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Margins.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {
namespace {

/// Sizes that are worked out from each other would otherwise chase their rounding errors for ever.
constexpr float SizeTolerance = 0.01f;
// Rounds from this count on run no layouts, so they queue nothing new and the loop ends.
constexpr int MaxLayoutRounds = 100;

std::vector<Ref<RectTransform>> dueLayouts;

bool IsSameSize(Vec2 first, Vec2 second) {
    return glm::all(glm::lessThan(glm::abs(first - second), Vec2(SizeTolerance)));
}

Mat4 LocalToClip(const SceneObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return (canvas ? canvas->WorldToClip() : ScreenSpace::OverlayToClip()) * object.WorldMatrix();
}

} // namespace

ENGINE_REGISTER(RectTransform);

void RectTransform::Describe(Fields& fields) {
    if (!fields.IsReading()) {
        fields.Animated("pos", this, &RectTransform::SetAnchoredPosition);
        fields.Animated("size", this, &RectTransform::SetSizeDelta);
        return;
    }
    // Unless the anchor says otherwise, a side whose length is given is centred, and any other fills the parent.
    const glm::bvec2 isFixed(fields.Has("size") || fields.Has("width"), fields.Has("size") || fields.Has("height"));
    anchors = {glm::mix(Vec2(0), Vec2(0.5f), isFixed), glm::mix(Vec2(1), Vec2(0.5f), isFixed)};
    fields.Optional("anchor", anchors);

    // A fixed side hangs from its anchor, and a stretching one is centred.
    Alignment designedPivot{glm::mix(anchors.min, Vec2(0.5f), glm::notEqual(anchors.min, anchors.max))};
    Vec2 designedSize{0};
    Margins margin;
    fields.Optional("pivot", designedPivot);
    fields.Optional("pos", designedPosition);
    fields.Optional("size", designedSize);
    fields.Optional("width", designedSize.x);
    fields.Optional("height", designedSize.y);
    fields.Optional("margin", margin);

    pivot = designedPivot.point;
    for (const int axis : {0, 1}) {
        const bool stretches = anchors.Stretches(axis);
        // On a stretching side, margins of 10 left and 30 right give a delta of -40 and, with
        // pivot 0.5, a shift of -10: in a parent 100 wide the rectangle spans 10 to 70. A fixed
        // side anchored at 0 moves by the left margin instead, and one anchored at 1 back by the
        // right.
        sizeDelta[axis] = stretches ? -margin.Total()[axis] : designedSize[axis];
        designedPosition[axis] +=
            Lerp(margin.Min()[axis], -margin.Max()[axis], stretches ? pivot[axis] : anchors.min[axis]);
    }
}

void RectTransform::OnAttached() {
    // Added to, not replaced, so an offset that the object already has is kept; Follow then adds
    // the anchor point.
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(designedPosition, 0));
    Follow(ParentArea());
}

void RectTransform::OnActivate() {
    InvalidateLayout();
}

void RectTransform::OnParentChanged() {
    Follow(ParentArea());
}

void RectTransform::OnChildrenChanged() {
    InvalidateLayout();
}

void RectTransform::SetSize(Vec2 newSize) {
    // Inverts the size formula in Follow: 260 in a parent 300 wide, with anchors 0 and 1, gives a
    // delta of -40.
    SetSizeDelta(newSize - ParentArea().Size() * (anchors.max - anchors.min));
}

void RectTransform::SetSizeDelta(Vec2 newSizeDelta) {
    sizeDelta = newSizeDelta;
    Follow(ParentArea());
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({anchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetAnchors(const Anchors& newAnchors) {
    anchors = newAnchors;
    Follow(ParentArea());
}

void RectTransform::SetPivot(Vec2 newPivot) {
    if (std::exchange(pivot, newPivot) != newPivot) {
        Follow(ParentArea());
        // The size need not change here, so Follow alone might not tell the children, whose area
        // is measured from the pivot.
        HandleReshaped();
    }
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const SceneObject& object = Object();
    return {object.LocalToWorld({min, 0}), object.LocalToWorld({min.x, max.y, 0}), object.LocalToWorld({max, 0}),
            object.LocalToWorld({max.x, min.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    return ScreenSpace::BoundsOf(LocalRect(), LocalToClip(Object()));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return ScreenSpace::ToLocal(screenPoint, LocalToClip(Object()));
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetInParents<RectTransform>().Get() : nullptr;
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parentArea) const {
    return parentArea.min + parentArea.Size() * glm::mix(anchors.min, anchors.max, pivot);
}

void RectTransform::Follow(const Rect& parentArea) {
    if (const Vec2 newAnchorPoint = AnchorPointIn(parentArea); newAnchorPoint != anchorPoint) {
        // Read against the old anchor point, before that is replaced, so that the offset survives
        // the move.
        const Vec2 position = AnchoredPosition();
        anchorPoint = newAnchorPoint;
        SetAnchoredPosition(position);
    }
    const Vec2 newSize = parentArea.Size() * (anchors.max - anchors.min) + sizeDelta;
    // A change within the tolerance is dropped and `size` keeps its old value, so small drifts
    // still register once they add up.
    if (!IsSameSize(newSize, size)) {
        size = newSize;
        HandleReshaped();
    }
}

void RectTransform::HandleReshaped() {
    FollowBelow(Object(), LocalRect());
    InvalidateLayout();
    if (RectTransform* parent = ParentRect()) {
        parent->InvalidateLayout();
    }
}

// An object without a rectangle passes the area on unchanged, in line with ParentRect, which skips
// such objects. Below a child rectangle the walk goes on only if that child is itself reshaped.
void RectTransform::FollowBelow(SceneObject& object, const Rect& area) {
    for (SceneObject& child : object.Children()) {
        if (const auto rectangle = child.Get<RectTransform>()) {
            rectangle->Follow(area);
            rectangle->InvalidateLayout();
        } else {
            FollowBelow(child, area);
        }
    }
}

// Inactive rectangles are not queued; OnActivate makes up for that. The flag keeps one that is
// waiting from being queued twice.
void RectTransform::InvalidateLayout() {
    if (IsActiveInHierarchy() && !std::exchange(isLayoutDue, true)) {
        dueLayouts.emplace_back(this);
    }
}

void RectTransform::UpdateLayouts() {
    // Sizes flow both down (stretching) and up (fitting), so rounds go on until nothing changes.
    static std::vector<Ref<RectTransform>> round;
    for (int count = 0; !dueLayouts.empty(); ++count) {
        round.swap(dueLayouts);
        // The swap left the previous round's entries here. From now on this list gathers the next
        // round while the current one is walked.
        dueLayouts.clear();
        for (RectTransform* rectangle : round) {
            if (!rectangle) {
                continue;
            }
            // Cleared before the layout runs, so that a size it changes can queue this rectangle
            // again.
            rectangle->isLayoutDue = false;
            if (count < MaxLayoutRounds) {
                Guard("layout", [rectangle] { rectangle->RunLayout(); });
            } else if (rectangle == round.front()) {
                Log::Error("The layout around {} never settles.", rectangle->Object().Path());
            }
        }
    }
}

void RectTransform::RunLayout() const {
    for (Component& component : Object().Components()) {
        if (auto* widget = dynamic_cast<Widget*>(&component); widget && widget->IsActiveAndEnabled()) {
            widget->UpdateLayout();
        }
    }
}

} // namespace Engine
