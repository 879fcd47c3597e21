/*
 * Flattens the object trees under the canvases that one view shows into a single list of widgets,
 * each paired with the state that it inherits. Collect starts at a canvas, and Add walks down from
 * there, handing a child the state of its parent as changed by the child's own widgets. StateOf
 * reaches the same state from below, by climbing to the topmost object first. WidgetAt reads the
 * finished list backwards, since what is drawn last lies on top.
 */
#include "engine/ui/WidgetList.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {
namespace {

// Works on its own copy of the state, so that siblings all start from their parent's.
WidgetState Influenced(WidgetState state, const SceneObject& object) {
    for (const Component& component : object.Components()) {
        if (component.IsWidget()) {
            Widget::Of(component).Influence(state);
        }
    }
    return state;
}

} // namespace

void WidgetList::Collect(const Camera* camera) {
    Canvas::UpdateAll();
    entries.clear();
    const Mat4 worldToClip = camera ? camera->ViewProjection() : ScreenSpace::OverlayToClip();
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        if (Shows(*canvas, camera)) {
            // A canvas may lie deep in the scene, so its starting state takes in whatever its
            // ancestors change.
            Add(canvas->Object(), StateOf(canvas->Object(), worldToClip));
        }
    }
}

// The root decides for the canvases nested in it.
bool WidgetList::Shows(const Canvas& canvas, const Camera* camera) {
    const Canvas& root = canvas.Root();
    if (!root.IsEnabled()) {
        return false;
    }
    if (root.Mode() == CanvasMode::Overlay) {
        return !camera;
    }
    return camera && camera->IsActiveAndEnabled() && camera->Sees(root.Object().GetLayer()) &&
           (root.Mode() == CanvasMode::World || root.GetCamera() == camera);
}

WidgetState WidgetList::StateOf(const SceneObject& object, const Mat4& worldToClip) {
    const SceneObject* parent = object.Parent();
    return Influenced(parent ? StateOf(*parent, worldToClip)
                             : WidgetState{.worldToClip = worldToClip, .visibleArea = ScreenSpace::WholeScreen()},
                      object);
}

void WidgetList::Add(const SceneObject& object, const WidgetState& state) {
    // Ends the whole branch, children included.
    if (state.visibleArea.IsEmpty()) {
        return;
    }
    for (Component& component : object.Components()) {
        if (component.IsWidget() && component.IsEnabled()) {
            entries.push_back({&Widget::Of(component), state});
        }
    }
    for (const SceneObject& child : object.Children()) {
        if (!child.IsActiveSelf()) {
            continue;
        }
        // Left out with everything below it, so that its widgets do not land among this canvas's
        // own.
        if (const Canvas* canvas = Canvas::On(child); !canvas || !canvas->SortsByItself()) {
            Add(child, Influenced(state, child));
        }
    }
}

Widget* WidgetList::WidgetAt(Vec2 screenPoint) const {
    for (const auto& [widget, state] : entries | std::views::reverse) {
        if (state.isTouchable && widget->StopsTouches() &&
            state.VisiblePartOf(widget->Rectangle()).Contains(screenPoint) &&
            widget->Rectangle().LocalRect().Contains(
                ScreenSpace::ToLocal(screenPoint, state.LocalToClip(widget->Object())))) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace Engine
