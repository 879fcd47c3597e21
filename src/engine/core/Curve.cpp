/*
 * Reads a curve from an asset and evaluates it. FromData fills either the keys or the easing, and
 * Evaluate looks at the easing only while there are no keys. Between two keys it follows a cubic
 * whose slopes at both ends come from SlopeAt.
 */
#include "engine/core/Curve.h"

#include "engine/core/Codec.h"

namespace Engine {

Curve Curve::FromData(const Data& data) {
    Curve curve;
    if (data.IsList()) {
        ReadValue(data, curve.keys, {});
        // Equal x values are refused too, since Evaluate and SlopeAt divide by the distance
        // between neighbours.
        if (std::ranges::adjacent_find(curve.keys, std::greater_equal(), &Vec2::x) != curve.keys.end()) {
            data.Fail("a curve's keys must go from left to right");
        }
        return curve;
    }
    if (const auto easing = data.IsText() ? ParseEnum<Easing>(data.AsText()) : std::nullopt) {
        curve.easing = *easing;
        return curve;
    }
    return Curve({{0, data.AsFloat()}});
}

float Curve::Evaluate(float x) const {
    if (keys.empty()) {
        return Ease(easing, Clamp01(x));
    }
    const auto next = std::ranges::upper_bound(keys, x, {}, &Vec2::x);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().y : keys.back().y;
    }
    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Vec2 from = keys[index - 1];
    const float width = next->x - from.x;
    const float t = (x - from.x) / width;
    // With keys (0, 0), (1, 1), (2, 0) and x = 0.5, t is 0.5, the slopes are 1 and 0, bend is 0.5,
    // and the result is 0.5 + 0.125 = 0.625.
    const float bend = (1 - t) * SlopeAt(index - 1) - t * SlopeAt(index);
    return from.y + (next->y - from.y) * t * t * (3 - 2 * t) + width * t * (1 - t) * bend;
}

/// The harmonic mean of the slopes on either side, and level at a peak, so that the curve never overshoots a key.
float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [this](std::size_t key) {
        return (keys[key + 1].y - keys[key].y) / (keys[key + 1].x - keys[key].x);
    };
    const float before = slopeAfter(index > 0 ? index - 1 : 0);
    // At an end key both slopes are those of its one segment. This needs two keys, which holds
    // because Evaluate returns early for a single one.
    const float after = slopeAfter(std::min(index, keys.size() - 2));
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace Engine
