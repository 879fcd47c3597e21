/*
 * Measures a widget's rectangle and picks random points in it. The single-edge extents all go
 * through GetRelativeExtents, so the sign and scale rules live in one place. The random positions
 * end in VectorExtensions::RandomRange, which draws each component separately.
 */
#include "foundation/RectTransformExtensions.h"

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace RectTransformExtensions {

Engine::Vec3 GetBottomLeftWorldCorner(const Engine::RectTransform& element) {
    // The corners run clockwise from the bottom left, so this index and those in the next three
    // functions must agree with that order.
    return element.WorldCorners()[0];
}

Engine::Vec3 GetTopLeftWorldCorner(const Engine::RectTransform& element) {
    return element.WorldCorners()[1];
}

Engine::Vec3 GetTopRightWorldCorner(const Engine::RectTransform& element) {
    return element.WorldCorners()[2];
}

Engine::Vec3 GetBottomRightWorldCorner(const Engine::RectTransform& element) {
    return element.WorldCorners()[3];
}

RectRelativeExtents GetRelativeExtents(const Engine::RectTransform& element, bool localPosition) {
    // A scale of one leaves the extents in the element's own units.
    const Engine::Vec2 scale = localPosition ? Engine::Vec2(1) : Engine::Vec2(element.Object().WorldScale());
    const auto [min, max] = element.LocalRect();
    // The minimum is negated so that left and lower are distances too. A local rectangle from
    // (-20, -10) to (80, 30) at scale 2 gives upper 60, lower 20, right 160 and left 40. An extent
    // turns negative when the origin lies beyond that edge.
    return {.upper = max.y * scale.y, .lower = -min.y * scale.y, .right = max.x * scale.x, .left = -min.x * scale.x};
}

float GetTopExtent(const Engine::RectTransform& element, bool localPosition) {
    return GetRelativeExtents(element, localPosition).upper;
}

float GetBottomExtent(const Engine::RectTransform& element, bool localPosition) {
    return GetRelativeExtents(element, localPosition).lower;
}

float GetRightExtent(const Engine::RectTransform& element, bool localPosition) {
    return GetRelativeExtents(element, localPosition).right;
}

float GetLeftExtent(const Engine::RectTransform& element, bool localPosition) {
    return GetRelativeExtents(element, localPosition).left;
}

Engine::Rect ToScreenSpace(const Engine::RectTransform& element) {
    const Engine::Vec2 center(element.Object().Position());
    // A size of 100 by 40 at scale 2 gives half sizes of 100 and 40.
    const Engine::Vec2 halfSize = element.Size() * Engine::Vec2(element.Object().WorldScale()) * 0.5f;
    return {center - halfSize, center + halfSize};
}

Engine::Vec2 GetRandomLocalPosition(const Engine::Rect& rect) {
    return VectorExtensions::RandomRange(rect.min, rect.max);
}

Engine::Vec2 GetRandomLocalPosition(const Engine::RectTransform& element) {
    return GetRandomLocalPosition(element.LocalRect());
}

Engine::Vec2 GetRandomAnchoredPosition(const Engine::RectTransform& element) {
    // Where both anchors coincide, the result is that one point.
    return VectorExtensions::RandomRange(element.GetAnchors().min, element.GetAnchors().max);
}

} // namespace RectTransformExtensions

Engine::Vec2 VectorExtensions::RandomRange(Engine::Vec2 min, Engine::Vec2 max) {
    // Braces evaluate from left to right, so x is drawn before y.
    return {Engine::Random::Range(min.x, max.x), Engine::Random::Range(min.y, max.y)};
}

Engine::Vec3 VectorExtensions::RandomRange(Engine::Vec3 min, Engine::Vec3 max) {
    return {RandomRange(Engine::Vec2(min), Engine::Vec2(max)), Engine::Random::Range(min.z, max.z)};
}
