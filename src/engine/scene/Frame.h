#pragma once

/// One turn of the game, without drawing. The window loop, the drive tool and the tests all call it.
namespace Engine::Frame {

inline constexpr float Interval = 1.0f / 60;

/// In order: clocks, input, scene loads, OnStart, Tick, routines, clips and particles, LateTick, destruction, layout,
/// routines that wait for the frame's end.
void Step(float realSeconds = Interval);

} // namespace Engine::Frame
