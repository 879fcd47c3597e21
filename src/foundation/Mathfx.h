#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

/// Easings between two floats or two vectors, for `t` from 0 to 1.
namespace Mathfx {

/// Keeps a literal such as 0 from turning an easing into integer arithmetic.
template <class T>
concept Easable = !std::is_integral_v<T>;

/// Starts and stops gently. Only the eased factor is clamped, so past t = 1 the result turns back.
template <Easable T>
T Hermite(const T& start, const std::type_identity_t<T>& end, float t) {
    return start + (end - start) * std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f);
}

/// Starts at full speed and stops gently.
template <Easable T>
T Sinerp(const T& start, const std::type_identity_t<T>& end, float t) {
    return start + (end - start) * std::clamp(std::sin(t * std::numbers::pi_v<float> * 0.5f), 0.0f, 1.0f);
}

/// Overshoots the end and springs back.
template <Easable T>
T Berp(const T& start, const std::type_identity_t<T>& end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float wobble = std::sin(t * std::numbers::pi_v<float> * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return start + (end - start) * ((wobble + t) * (1 + 1.2f * (1 - t)));
}

} // namespace Mathfx
