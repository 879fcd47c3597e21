#pragma once

#include "engine/core/Math.h"

/// Conversions between the plane of a rectangle and screen pixels. `localToClip` is the whole way from the plane to
/// clip space, so they serve overlay, camera and world canvases alike.
namespace Engine::ScreenSpace {

Rect WholeScreen();
/// The projection in which world units are screen pixels.
Mat4 OverlayToClip();
/// Empty for a rectangle that reaches behind the camera.
Rect BoundsOf(const Rect& local, const Mat4& localToClip);
/// Not a number when the plane is seen edge-on or scaled to nothing.
Vec2 ToLocal(Vec2 screenPoint, const Mat4& localToClip);

} // namespace Engine::ScreenSpace
