#pragma once

#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

/// How far a rectangle reaches from its pivot to each edge.
struct RectRelativeExtents {
    float upper = 0;
    float lower = 0;
    float right = 0;
    float left = 0;
};

/// Measurements of a widget's rectangle.
namespace RectTransformExtensions {

Engine::Vec3 GetBottomLeftWorldCorner(const Engine::RectTransform& element);
Engine::Vec3 GetTopLeftWorldCorner(const Engine::RectTransform& element);
Engine::Vec3 GetTopRightWorldCorner(const Engine::RectTransform& element);
Engine::Vec3 GetBottomRightWorldCorner(const Engine::RectTransform& element);

/// Extents are in the element's own units if `localPosition` is set, and otherwise in the world's.
RectRelativeExtents GetRelativeExtents(const Engine::RectTransform& element, bool localPosition);
float GetTopExtent(const Engine::RectTransform& element, bool localPosition);
float GetBottomExtent(const Engine::RectTransform& element, bool localPosition);
float GetRightExtent(const Engine::RectTransform& element, bool localPosition);
float GetLeftExtent(const Engine::RectTransform& element, bool localPosition);

/// The element's size in the world, centred on its position wherever the pivot lies.
Engine::Rect ToScreenSpace(const Engine::RectTransform& element);

Engine::Vec2 GetRandomLocalPosition(const Engine::Rect& rect);
Engine::Vec2 GetRandomLocalPosition(const Engine::RectTransform& element);
/// A point between the element's anchors, as a fraction of its parent.
Engine::Vec2 GetRandomAnchoredPosition(const Engine::RectTransform& element);

} // namespace RectTransformExtensions

namespace VectorExtensions {

/// Each component is drawn on its own, both ends included.
Engine::Vec2 RandomRange(Engine::Vec2 min, Engine::Vec2 max);
Engine::Vec3 RandomRange(Engine::Vec3 min, Engine::Vec3 max);

} // namespace VectorExtensions
