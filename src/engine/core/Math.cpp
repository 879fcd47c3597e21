/*
 * Colour parsing, interpolation, smoothing, rotations and saturating conversions for the engine.
 * The smoothing overloads share one template that takes its step from the frame time and keeps its
 * state in the caller's velocity, while the rounding functions all end in one clamped cast. Inputs
 * that would divide by zero or have no direction mostly get an answer of their own before the
 * general formula.
 */
#include "engine/core/Math.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

#include <charconv>

namespace Engine {
namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float maxSpeed) {
    const float step = Time::Delta();
    // When no time passes, the velocity stays as it was and the motion resumes with it.
    if (step <= 0) {
        return current;
    }
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * step;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    T offset = current - target;
    // The speed limit works by shortening the distance to cover: with maxSpeed 10 and smoothTime
    // 0.5, at most 5 units count. Below, current - offset is therefore the nearer, temporary
    // target.
    if (const float distance = glm::length(offset), reach = maxSpeed * smoothTime; distance > reach) {
        offset *= reach / distance;
    }
    const T push = (velocity + omega * offset) * step;
    velocity = (velocity - omega * push) * decay;
    const T result = current - offset + (offset + push) * decay;

    // A positive product means that the result lies beyond the real target, so it stops there with
    // no velocity left to carry it on.
    if (glm::dot(target - current, result - target) > 0) {
        velocity = T(0);
        return target;
    }
    return result;
}

} // namespace

Color Color::Parse(std::string_view text) {
    if (text == "white") {
        return White();
    }
    if (text == "black") {
        return Black();
    }
    if (text == "clear") {
        return Clear();
    }
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Comparing the end pointer rejects text that is only partly hexadecimal, such as "#12345g".
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw DataError("'" + std::string(text) + "' is not a colour");
    }
    if (text.size() == 7) {
        // Six digits gain an opaque alpha, so "#ff8000" becomes 0xff8000ff and both forms unpack
        // alike.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Vec2 Lerp(Vec2 from, Vec2 to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

Vec3 Lerp(Vec3 from, Vec3 to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

Color Lerp(Color from, Color to, float factor) {
    const Vec4 blend = LerpUnclamped(from.ToVec4(), to.ToVec4(), Clamp01(factor));
    return {blend.r, blend.g, blend.b, blend.a};
}

float InverseLerp(float from, float to, float value) {
    // The range may run downwards: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative maxStep, where equal points would otherwise divide by
    // zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, maxSpeed);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The turned z axis has -sin(pitch) as its y. Rounding can push that slightly past 1, where
    // asin would give NaN, hence the clamp.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are one turn; yaw takes it all.
    if (std::abs(axes[2].y) > 0.99999f) {
        return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    }
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) {
        return {1, 0, 0, 0};
    }
    const Vec3 direction = glm::normalize(forward);
    // An up vector parallel to the direction fixes no roll, so its components are rotated: (0, 1,
    // 0) becomes (0, 0, 1).
    return glm::quatLookAtLH(direction, glm::length(glm::cross(up, direction)) < 1e-6f ? Vec3(up.z, up.x, up.y) : up);
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamp would let it through to the cast, which is undefined for
    // it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    // Flooring comes before the cast, which cuts towards zero: -0.5 gives -1, not 0.
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int RoundToInt(double value) {
    // The tie rule comes from the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return ToInt(std::nearbyint(value));
}

} // namespace Engine
