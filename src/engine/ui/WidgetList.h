#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class Camera;
class Canvas;

/// The active widgets of one view in drawing order, each with what it inherits. Drawing, hit testing and the screen
/// survey all read this list, so they agree on what is where. It holds only until the scene next changes.
class WidgetList {
public:
    struct Entry {
        Widget* widget;
        WidgetState state;
    };

    /// Replaces the list with the canvases that a camera sees or, without one, the overlays.
    void Collect(const Camera* camera);

    const std::vector<Entry>& Entries() const { return entries; }
    /// The topmost widget that stops a touch there.
    Widget* WidgetAt(Vec2 screenPoint) const;

    /// What an object inherits in a view.
    static WidgetState StateOf(const SceneObject& object, const Mat4& worldToClip);
    static bool Shows(const Canvas& canvas, const Camera* camera);

private:
    void Add(const SceneObject& object, const WidgetState& state);

    std::vector<Entry> entries;
};

} // namespace Engine
