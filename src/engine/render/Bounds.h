#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Each component without its sign, as glm::abs gives them but without testing and choosing each one.
inline Vec3 Magnitudes(Vec3 vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

/// A box along the axes as its middle and how far it reaches from there along each axis: the form in which a box is
/// tested against planes.
struct CenteredBox {
    Vec3 center{0};
    Vec3 extents{0};
};

/// A box along the axes. Left alone it is the single point at the origin.
struct Bounds {
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    CenteredBox Centered() const { return {Center(), Extents()}; }

    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    /// The smallest box that holds this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 extents = Extents();
        const Vec3 reach = Magnitudes(Vec3(matrix[0])) * extents.x + Magnitudes(Vec3(matrix[1])) * extents.y +
                           Magnitudes(Vec3(matrix[2])) * extents.z;
        return {center - reach, center + reach};
    }

    Vec3 min{0};
    Vec3 max{0};
};

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

} // namespace Engine
