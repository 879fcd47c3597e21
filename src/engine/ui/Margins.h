#pragma once

#include "engine/core/Data.h"
#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace Engine {

/// A distance from each edge of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// From one number for all edges, two (horizontal, vertical) or four (left, top, right, bottom).
    static std::optional<Margins> From(std::span<const float> numbers);
    static Margins FromData(const Data& data);

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    bool operator==(const Margins&) const = default;
};

} // namespace Engine
