#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// The value a fraction of the way along evenly spread stops.
template <class T>
T SampleGradient(const std::vector<T>& stops, float fraction, T whenEmpty) {
    if (stops.empty()) {
        return whenEmpty;
    }
    const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
    const auto lower = static_cast<std::size_t>(place);
    return Lerp(stops[lower], stops[std::min(lower + 1, stops.size() - 1)], place - static_cast<float>(lower));
}

} // namespace Engine
