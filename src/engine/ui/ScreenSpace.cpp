/*
 * Maps rectangles to screen pixels, and screen points back onto a rectangle's plane, by way of
 * clip coordinates that run from -1 to 1 across the screen.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/system/Device.h"

namespace Engine::ScreenSpace {

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

Mat4 OverlayToClip() {
    // On a screen 200 wide the scale is 0.01, so 0 lands on -1 and 200 on 1.
    const Vec2 scale = 2.0f / Vec2(Screen::Size());
    return {{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}};
}

Rect BoundsOf(const Rect& local, const Mat4& localToClip) {
    const Vec2 halfScreen = Vec2(Screen::Size()) / 2.0f;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec4 clip = localToClip * Vec4(corner, 0, 1);
        // Dividing by a negative w would mirror the corner, and zero has no quotient; the negated
        // test also catches NaN.
        if (!(clip.w > 0)) {
            return {};
        }
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * halfScreen;
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

Vec2 ToLocal(Vec2 screenPoint, const Mat4& localToClip) {
    const auto column = [&](int index) {
        return glm::dvec3(localToClip[index].x, localToClip[index].y, localToClip[index].w);
    };
    // Points on the plane have z = 0, so that column drops out, and without the depth row a 3x3
    // matrix is left to invert.
    const glm::dmat3 planeToClip(column(0), column(1), column(3));
    const glm::dvec3 local =
        glm::inverse(planeToClip) * glm::dvec3(screenPoint * 2.0f / Vec2(Screen::Size()) - 1.0f, 1);
    return glm::dvec2(local) / local.z;
}

} // namespace Engine::ScreenSpace
