#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Kestrune::DebugUtils {

/// A small window with the frame rate, which can be dragged out of the way.
class FPSCounter final : public Engine::Component, public Engine::DragHandler {
public:
    /// Makes the one counter, unless it is there. It stays through reloads.
    static void Show();
    static Engine::Color ColorOf(float framesPerSecond);

    void OnDrag(Engine::PointerEvent& event) override;
    bool ListensToDrags() const override { return allowDrag; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override { StartRoutine(Measure()); }
    void Tick() override;
    Engine::Routine Measure();

    Engine::Ref<Engine::Label> label;
    bool updateColor = true;
    bool allowDrag = true;
    /// Seconds between two measurements.
    float frequency = 0.5f;
    int nbDecimal = 1;

    /// The sum of each frame's own rate since the last measurement.
    float accum = 0;
    int frames = 0;
};

} // namespace Kestrune::DebugUtils
