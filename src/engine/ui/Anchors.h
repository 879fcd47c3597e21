#pragma once

#include "engine/core/Data.h"
#include "engine/core/Math.h"

namespace Engine {

/// The part of its parent that a rectangle hangs on, in fractions from the bottom left. On an axis where the two
/// corners differ, the rectangle stretches with the parent.
struct Anchors {
    /// A name such as "top-left" or "fill", one point, or both corners.
    static Anchors FromData(const Data& data);

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;

    Vec2 min{0};
    Vec2 max{1};
};

/// A point of a rectangle in fractions from the bottom left, which assets write as [x, y] or by name ("top-left").
struct Alignment {
    static Alignment FromData(const Data& data);

    Vec2 point{0.5f};
};

} // namespace Engine
