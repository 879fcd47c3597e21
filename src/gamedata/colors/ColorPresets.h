/*
 * Offers compile-time colour constants, most of them converted from byte channels by FromBytes.
 * Being inline, each is a single object across the program.
 */
#pragma once

#include "engine/core/Math.h"

/// Named colours, chiefly for making log messages stand out.
namespace ColorPresets {

// Maps 0 to 255 onto 0 to 1 without clamping, and the result is always opaque. Orange, given as
// 255, 165, 0, becomes about 1, 0.647, 0. The parameters are floats because dividing integers
// would turn every channel below 255 into 0.
constexpr Engine::Color FromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

inline constexpr Engine::Color White = Engine::Color::White();
inline constexpr Engine::Color Black = Engine::Color::Black();
inline constexpr Engine::Color Clear = Engine::Color::Clear();
// Written as fractions, since 0.5 would be byte 127.5.
inline constexpr Engine::Color Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Engine::Color Grey = Gray;
inline constexpr Engine::Color Red = FromBytes(255, 0, 0);
inline constexpr Engine::Color Green = FromBytes(0, 255, 0);
inline constexpr Engine::Color Blue = FromBytes(0, 0, 255);
// Softer than pure yellow: green is about 0.92 and blue about 0.016.
inline constexpr Engine::Color Yellow = FromBytes(255, 235, 4);
inline constexpr Engine::Color Cyan = FromBytes(0, 255, 255);
inline constexpr Engine::Color Magenta = FromBytes(255, 0, 255);
inline constexpr Engine::Color Tan = FromBytes(210, 180, 140);
inline constexpr Engine::Color Lime = FromBytes(191, 255, 0);
inline constexpr Engine::Color Salmon = FromBytes(250, 128, 114);
inline constexpr Engine::Color Periwinkle = FromBytes(204, 204, 255);
inline constexpr Engine::Color Guacamole = FromBytes(121, 123, 58);
inline constexpr Engine::Color Gold = FromBytes(255, 215, 0);
inline constexpr Engine::Color ForestGreen = FromBytes(34, 139, 34);
inline constexpr Engine::Color Indigo = FromBytes(75, 0, 130);
inline constexpr Engine::Color DeepPink = FromBytes(255, 20, 147);
inline constexpr Engine::Color AquaMarine = FromBytes(127, 255, 212);
inline constexpr Engine::Color Orange = FromBytes(255, 165, 0);
inline constexpr Engine::Color Maroon = FromBytes(128, 0, 0);
inline constexpr Engine::Color SaddleBrown = FromBytes(139, 69, 19);
inline constexpr Engine::Color MintGreen = FromBytes(152, 255, 152);

} // namespace ColorPresets
