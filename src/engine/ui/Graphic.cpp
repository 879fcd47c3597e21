/*
 * Describes the colour and touchability of a graphic; "alpha" is the colour's own, so both fields
 * write it.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("alpha", color.a);
    fields.Optional("touchable", isTouchable);
    fields.Animated("color", this, &Graphic::SetColor);
    fields.Animated("alpha", this, &Graphic::SetAlpha);
}

} // namespace Engine
