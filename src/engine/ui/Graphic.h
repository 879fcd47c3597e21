#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class Painter;

/// A widget that draws something in a colour: an image or a label. Disabling it hides it, but not its children.
class Graphic : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool Touchable() const { return isTouchable; }
    void SetTouchable(bool touchable) { isTouchable = touchable; }

    /// Without a cast, for a widget that IsGraphic().
    static Graphic& Of(Widget& widget) { return static_cast<Graphic&>(widget); }

    virtual void Draw(Painter& painter) = 0;
    /// Whether it has yet to be drawn, so that what it needs is made before the frame that first shows it.
    bool IsNew() const { return isNew; }
    void SetDrawn() { isNew = false; }
    bool StopsTouches() const override { return isTouchable; }

protected:
    explicit Graphic(bool touchable) : isTouchable(touchable) { isGraphic = true; }
    void Describe(Fields& fields) override;

private:
    Color color;
    bool isTouchable;
    bool isNew = true;
};

} // namespace Engine
