/*
 * Three widgets that work out their own rectangle in UpdateLayout: from the contents beside them,
 * from a ratio, or from the screen's safe area. Changes mostly just invalidate the layout, and the
 * sizes follow when UpdateLayout runs.
 */
#include "engine/ui/Fitters.h"

#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

ENGINE_REGISTER(SizeFitter);
ENGINE_REGISTER(AspectFitter);
ENGINE_REGISTER(SafeArea);

void SizeFitter::Describe(Fields& fields) {
    fields.Optional("width", fits.x);
    fields.Optional("height", fits.y);
    fields.Optional("padding", padding);
    fields.Optional("maxWidth", maxWidth);
}

void SizeFitter::OnAttached() {
    // A side that follows its contents must not also stretch with the parent.
    const Anchors anchors = Rectangle().GetAnchors();
    // The pivot's place between the anchors. On a fitted axis both anchors move there: 0 and 1
    // with a pivot of 0.5 become 0.5 and 0.5. The other axis keeps its own.
    const Vec2 point = glm::mix(anchors.min, anchors.max, Rectangle().Pivot());
    Rectangle().SetAnchors({glm::mix(anchors.min, point, fits), glm::mix(anchors.max, point, fits)});
}

void SizeFitter::OnActivate() {
    Rectangle().InvalidateLayout();
}

// The first widget with a size that is not an image wins; failing that, the last image's size
// counts. Empty if nothing has a size.
std::optional<Vec2> SizeFitter::Measure(float width) const {
    // An image beside a layout or a label is only their background.
    std::optional<Vec2> background;
    for (Component& component : Object().Components()) {
        auto* widget = dynamic_cast<Widget*>(&component);
        const auto size = widget ? widget->ContentSize(width) : std::nullopt;
        if (size && !dynamic_cast<Image*>(widget)) {
            return size;
        }
        background = size ? size : background;
    }
    return background;
}

void SizeFitter::UpdateLayout() {
    RectTransform& frame = Rectangle();
    // A fitted width is measured within what the padding leaves: with a maximum of 600 and a
    // padding of 20, contents get 560. The mix then changes only the fitted sides.
    if (const auto contents = Measure(fits.x ? maxWidth - 2 * padding.x : frame.Width())) {
        const Vec2 size = *contents + 2.0f * padding;
        frame.SetSize(glm::mix(frame.Size(), {std::min(size.x, maxWidth), size.y}, fits));
    }
}

void AspectFitter::Describe(Fields& fields) {
    fields.Optional("ratio", ratio);
    fields.Optional("mode", mode);
}

void AspectFitter::OnActivate() {
    Rectangle().InvalidateLayout();
}

void AspectFitter::SetRatio(float newRatio) {
    ratio = newRatio;
    Rectangle().InvalidateLayout();
}

// Finds the height first, as the width follows from it. In a room of 1000 x 500 with ratio 1, Fit
// gives 500 and Cover 1000.
void AspectFitter::UpdateLayout() {
    RectTransform& frame = Rectangle();
    const Vec2 room = frame.ParentRect() ? frame.ParentRect()->Size() : frame.Size();
    float height = frame.Height();
    switch (mode) {
    case AspectMode::Fit: height = std::min(room.y, room.x / ratio); break;
    case AspectMode::Cover: height = std::max(room.y, room.x / ratio); break;
    case AspectMode::HeightFromWidth: height = frame.Width() / ratio; break;
    case AspectMode::WidthFromHeight: break;
    }
    frame.SetSize({height * ratio, height});
}

void SafeArea::Describe(Fields& fields) {
    fields.Optional("top", top);
    fields.Optional("bottom", bottom);
}

void SafeArea::Tick() {
    if (fittedTo != Screen::SafeArea()) {
        Rectangle().InvalidateLayout();
    }
}

void SafeArea::UpdateLayout() {
    // Noted first, so that Tick stops asking for a layout until the area changes again.
    fittedTo = Screen::SafeArea();
    const float above = top ? (static_cast<float>(Screen::Height()) - fittedTo.max.y) / Canvas::ScaleFactor() : 0;
    const float below = bottom ? fittedTo.min.y / Canvas::ScaleFactor() : 0;
    RectTransform& frame = Rectangle();
    frame.SetAnchors({});
    frame.SetSizeDelta({0, -above - below});
    // The offset depends on the pivot: with 60 above and 20 below, a middle pivot moves down by
    // 20, while the height shrinks by 80.
    frame.SetAnchoredPosition({0, Lerp(below, -above, frame.Pivot().y)});
}

} // namespace Engine
