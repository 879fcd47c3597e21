#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Scrollbar;

/// A window on a larger child, which follows the finger, glides on after it and springs back from beyond its ends.
/// Code may move the content directly. A disabled view stands still, but goes on clipping.
class ScrollView final : public Widget, public DragHandler {
public:
    /// Raised in each frame in which the content has moved.
    Event<> OnScrolled;

    RectTransform& Content() const;
    /// 1 shows the top and 0 the bottom.
    float VerticalPosition() const { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// 0 shows the left end and 1 the right.
    float HorizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVertical(bool vertical) { scrolls.y = vertical; }
    void SetHorizontal(bool horizontal) { scrolls.x = horizontal; }
    void StopMovement() { velocity = {}; }

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    /// The event system calls it while the pointer is over the view.
    void OnWheel(float notches);

    void Influence(WidgetState& state) const override;
    bool StopsTouches() const override { return true; }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    void LateTick() override;

    int MainAxis() const { return scrolls.y ? 1 : 0; }
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    /// The content's local positions between which it covers the view.
    Rect Travel() const;
    Vec2 Offset() const;
    void MoveTo(Vec2 offset);
    void Glide(float seconds);
    void ShowScrollbar();

    Ref<RectTransform> content;
    Ref<Scrollbar> scrollbar;
    glm::bvec2 scrolls{false, true};
    bool isElastic = true;

    bool isDragging = false;
    Vec2 pointerAtDragStart{0};
    Vec2 offsetAtDragStart{0};
    Vec2 previousOffset{0};
    Vec2 velocity{0};
};

} // namespace Engine
