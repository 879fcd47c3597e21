#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>

namespace Engine {

/// What a widget inherits from the canvas and the widgets above it.
struct WidgetState {
    Mat4 LocalToClip(const SceneObject& object) const { return worldToClip * object.WorldMatrix(); }
    /// In screen pixels.
    Rect VisiblePartOf(const RectTransform& rectangle) const;

    Mat4 worldToClip{1};
    /// Distorts the world for drawing only, so that a button does not dip out from under the finger.
    Mat4 distortion{1};
    /// The part of the screen, in pixels, in which it may show.
    Rect visibleArea;
    float alpha = 1;
    bool isTouchable = true;
};

/// A component that lives in a rectangle: the base of everything that a canvas draws, lays out or lets the player
/// touch. The virtual functions are for the canvas to call.
class Widget : public Component {
public:
    Widget() { isWidget = true; }

    /// Without a cast, for a component that IsWidget().
    static Widget& Of(Component& component) { return static_cast<Widget&>(component); }
    static const Widget& Of(const Component& component) { return static_cast<const Widget&>(component); }
    /// The canvases ask this of every widget that they draw, each frame, where a cast would cost far more.
    bool IsGraphic() const { return isGraphic; }
    /// The same for a canvas, which every walk of the widgets looks for on each object.
    bool IsCanvas() const { return isCanvas; }

    /// An object that has no rectangle gets one that fills its parent.
    RectTransform& Rectangle() const;

    /// Changes how this object and all below it show. It is called on disabled widgets too.
    virtual void Influence(WidgetState&) const {}
    /// Whether a touch inside the rectangle ends here.
    virtual bool StopsTouches() const { return false; }
    /// Called after the rectangle, its contents or its children's sizes have changed.
    virtual void UpdateLayout() {}
    /// The size that the contents ask for when they may be this wide, if the widget has contents.
    virtual std::optional<Vec2> ContentSize(float /*width*/) { return std::nullopt; }

private:
    friend class Graphic;
    friend class Canvas;

    mutable Ref<RectTransform> rectangle;
    bool isGraphic = false;
    bool isCanvas = false;
};

} // namespace Engine
