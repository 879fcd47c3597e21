#pragma once

/// The frame loop's clocks, in seconds. The calendar is in DateTime.h.
namespace Engine::Time {

/// This frame's step of game time: UnscaledDelta() times Scale().
float Delta();
float UnscaledDelta();
/// Game time since the start.
double Now();
/// Unscaled time since the start; it stands still while the application is paused.
double Real();
int FrameCount();

float Scale();
/// Kept within 0 and 10.
void SetScale(float scale);

/// Begins a frame. The frame loop calls it.
void Advance(float realSeconds);

} // namespace Engine::Time
