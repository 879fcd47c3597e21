/*
 * Finds how much of a rectangle shows on screen, and gives each widget its rectangle on demand.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/ScreenSpace.h"

namespace Engine {

Rect WidgetState::VisiblePartOf(const RectTransform& rectangle) const {
    return visibleArea.Intersection(ScreenSpace::BoundsOf(rectangle.LocalRect(), LocalToClip(rectangle.Object())));
}

RectTransform& Widget::Rectangle() const {
    // Looked up once, then kept while the reference holds.
    if (!rectangle) {
        const auto existing = Get<RectTransform>();
        rectangle = existing ? existing : Object().Add<RectTransform>();
    }
    return *rectangle;
}

} // namespace Engine
