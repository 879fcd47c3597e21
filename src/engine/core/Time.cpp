/*
 * Holds the clocks that Advance moves once per call, and the scale that turns real steps into game
 * time.
 */
#include "engine/core/Time.h"

#include "engine/core/DateTime.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr float MaxScale = 10;
/// A longer frame, after a hitch, slows the game down rather than letting everything jump.
constexpr float MaxStep = 1.0f / 3;

float delta = 0;
float unscaledDelta = 0;
float currentScale = 1;
double now = 0;
double real = 0;
int frameCount = 0;

} // namespace

float Delta() {
    return delta;
}

float UnscaledDelta() {
    return unscaledDelta;
}

double Now() {
    return now;
}

double Real() {
    return real;
}

int FrameCount() {
    return frameCount;
}

float Scale() {
    return currentScale;
}

void SetScale(float scale) {
    // Negative numbers and NaN fail the comparison and give 0, which stops game time.
    currentScale = scale > 0 ? std::min(scale, MaxScale) : 0;
}

void Advance(float realSeconds) {
    // Only the steps are capped, not the real clock: after a 2-second hitch at scale 1, now grows
    // by a third of a second and real by 2.
    unscaledDelta = std::min(realSeconds, MaxStep);
    delta = unscaledDelta * currentScale;
    now += delta;
    real += realSeconds;
    ++frameCount;
    WallClock::Advance(TimeSpan::FromSeconds(realSeconds));
}

} // namespace Engine::Time
