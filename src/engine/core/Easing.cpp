/*
 * Bends a progress fraction along a named curve. Ease() settles both ends itself, so the helper
 * curves need to hold only between them. Some curves leave the range from 0 to 1 on the way.
 */
#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Dips below 0 first, to about -0.1 at 0.42, and crosses 0 again near 0.63.
float InBack(float fraction) {
    constexpr float Overshoot = 1.70158f;
    return fraction * fraction * ((Overshoot + 1) * fraction - Overshoot);
}

float OutBounce(float fraction) {
    // A fall and three ever lower hops, all along one parabola.
    constexpr float Span = 2.75f;
    const float way = fraction * Span;
    // Neighbouring hops meet at height 1: at way 2 one gives 0.25 + 0.75 and the next 0.0625 +
    // 0.9375.
    const auto hop = [way](float middle, float lowest) { return (way - middle) * (way - middle) + lowest; };
    if (way < 1) {
        return hop(0, 0);
    }
    if (way < 2) {
        return hop(1.5f, 0.75f);
    }
    return way < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// The shift of 0.75 makes the sine -1 at fraction 0, so the curve starts at 0. At 1 the formula
// gives about 1.0005, which Ease() never lets through.
float OutElastic(float fraction) {
    return std::exp2(-10 * fraction) * std::sin((fraction * 10 - 0.75f) * 2 * std::numbers::pi_v<float> / 3) + 1;
}

} // namespace

EnumTable<Easing> NamesOf(Easing) {
    using enum Easing;
    return {{Smooth, "smooth"},
            {Linear, "linear"},
            {Step, "step"},
            {In, "in"},
            {Out, "out"},
            {InBack, "in-back"},
            {OutBack, "out-back"},
            {OutBounce, "out-bounce"},
            {OutElastic, "out-elastic"}};
}

float Ease(Easing easing, float fraction) {
    if (fraction <= 0 || fraction >= 1) {
        return fraction <= 0 ? 0 : 1;
    }
    switch (easing) {
    case Easing::Smooth: return fraction * fraction * (3 - 2 * fraction);
    case Easing::Linear: return fraction;
    // The jump to 1 comes from the check above.
    case Easing::Step: return 0;
    case Easing::In: return fraction * fraction;
    case Easing::Out: return fraction * (2 - fraction);
    case Easing::InBack: return InBack(fraction);
    case Easing::OutBack: return 1 - InBack(1 - fraction);
    case Easing::OutBounce: return OutBounce(fraction);
    case Easing::OutElastic: return OutElastic(fraction);
    }
    return fraction;
}

} // namespace Engine
