#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha from 0 to 1. Assets write "#rrggbb", "#rrggbbaa", "white", "black" or "clear".
struct Color {
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Throws DataError.
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;

    Vec2 min{0};
    Vec2 max{0};
};

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

/// The factor is kept within 0 and 1.
constexpr float Lerp(float from, float to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
Vec2 Lerp(Vec2 from, Vec2 to, float factor);
Vec3 Lerp(Vec3 from, Vec3 to, float factor);
Color Lerp(Color from, Color to, float factor);
/// Where a value lies between two others, from 0 to 1.
float InverseLerp(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// One frame of critically damped smoothing, which never passes the target. The caller keeps the velocity.
inline constexpr float NoSpeedLimit = std::numeric_limits<float>::infinity();
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = NoSpeedLimit);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed = NoSpeedLimit);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed = NoSpeedLimit);

/// Turns about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// The rotation that points +z along a direction.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// Conversions that saturate and turn NaN into 0. Rounding takes halves to the even neighbour.
int ToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);

} // namespace Engine
