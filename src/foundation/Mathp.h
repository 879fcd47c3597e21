#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

/// Mathematics on plain numbers and time spans.
namespace Mathp {

/// The rule by which the game combines multipliers: exactly 1 is neutral, and all others add. 2x and 3x make 5x.
constexpr float SumMultipliers(float first, float second) {
    return first == 1 ? second : second == 1 ? first : first + second;
}

constexpr float SumMultipliers(float first, float second, float third) {
    return SumMultipliers(first, SumMultipliers(second, third));
}

constexpr float SumMultipliers(std::span<const float> multipliers) {
    return std::accumulate(multipliers.begin(), multipliers.end(), 1.0f,
                           [](float total, float next) { return SumMultipliers(total, next); });
}

/// Brings an angle in degrees, from -540 up, into [-180, 180).
inline float WrapAngle180(float angle) {
    return std::fmod(angle + 180 + 360, 360.0f) - 180;
}

/// Unlike std::clamp, this accepts limits that cross; `min` is tested first.
constexpr double Clamp(double value, double min, double max) {
    return value < min ? min : value > max ? max : value;
}

inline int CeilToMultipleOf5(double value) {
    return Engine::ToInt(std::ceil(value) + 4) / 5 * 5;
}

inline Engine::TimeSpan Min(Engine::TimeSpan left, Engine::TimeSpan right) {
    return std::min(left, right);
}

inline Engine::TimeSpan Max(Engine::TimeSpan left, Engine::TimeSpan right) {
    return std::max(left, right);
}

inline Engine::TimeSpan Abs(Engine::TimeSpan span) {
    return std::max(span, Engine::TimeSpan() - span);
}

} // namespace Mathp
