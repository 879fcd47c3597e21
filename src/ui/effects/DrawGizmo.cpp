/*
 * Registers both marker components and reads their fields; a line names its two ends, the rest
 * have defaults in the header.
 */
#include "ui/effects/DrawGizmo.h"

ENGINE_REGISTER(DrawGizmo);
ENGINE_REGISTER(DrawGizmoLine);

void DrawGizmo::Describe(Engine::Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("radius", radius);
    fields.Optional("wire", wire);
    fields.Optional("isCube", isCube);
}

void DrawGizmoLine::Describe(Engine::Fields& fields) {
    fields.Optional("color", color);
    fields("start", start);
    fields("end", end);
}
