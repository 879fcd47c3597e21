#pragma once

#include "engine/core/Easing.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Data;

/// A designer's function of one number. Assets write a constant, a list of [x, y] keys that is joined smoothly and
/// level beyond its ends, or an easing from (0, 0) to (1, 1): linear, smooth, in, out, in-back, out-back,
/// out-bounce, out-elastic or step. Left alone it is linear.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Vec2> newKeys) : keys(std::move(newKeys)) {}
    static Curve FromData(const Data& data);

    float Evaluate(float x) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Vec2> keys;
    Easing easing = Easing::Linear;
};

} // namespace Engine
