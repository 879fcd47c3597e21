#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

#include <array>

namespace Engine {

/// The rectangle of an interface object, which templates write as `rect:`. The object's position is the rectangle's
/// pivot, so it can be moved like any other object. When the parent's rectangle changes, this one follows at once;
/// layouts and fitters follow at the end of the frame, or at UpdateLayouts().
class RectTransform final : public Component {
public:
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 newSize);
    /// The size less the span between the anchors; the same as Size() on an axis that does not stretch.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 newSizeDelta);

    /// Where the pivot is, measured from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// These keep the anchored position and the size delta, so the rectangle moves.
    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(const Anchors& newAnchors);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright bounds in screen pixels, through the canvas's camera if it has one.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    /// The nearest rectangle above this one.
    RectTransform* ParentRect() const;

    /// Has this object's layout and fitters run again at the next UpdateLayouts().
    void InvalidateLayout();
    /// Runs every layout that is due. The frame loop calls it; call it to read the result of a change at once.
    static void UpdateLayouts();

private:
    void Describe(Fields& fields) override;
    void OnAttached() override;
    void OnActivate() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect ParentArea() const;
    Vec2 AnchorPointIn(const Rect& parentArea) const;
    void Follow(const Rect& parentArea);
    void HandleReshaped();
    void RunLayout() const;
    static void FollowBelow(SceneObject& object, const Rect& area);

    Anchors anchors;
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    Vec2 size{0};
    /// Where the anchored position is measured from, in the parent's space.
    Vec2 anchorPoint{0};
    Vec2 designedPosition{0};
    bool isLayoutDue = false;
};

} // namespace Engine
