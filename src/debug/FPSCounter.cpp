/*
 * Measures the frame rate and shows it in a label that can be dragged. Tick adds up the rate of
 * each frame, and the Measure routine regularly turns the sum into an average and starts afresh.
 */
#include "debug/FPSCounter.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "gamedata/colors/ColorPresets.h"

namespace Kestrune::DebugUtils {

ENGINE_REGISTER(FPSCounter);

void FPSCounter::Show() {
    if (Engine::SceneObject& scene = Engine::Scenes::Persistent(); !scene.GetInChildren<FPSCounter>()) {
        Engine::Instantiate("UI/Debug/FPSCounter", &scene);
    }
}

Engine::Color FPSCounter::ColorOf(float framesPerSecond) {
    if (framesPerSecond >= 30) {
        return ColorPresets::Green;
    }
    return framesPerSecond > 10 ? ColorPresets::Red : ColorPresets::Yellow;
}

void FPSCounter::Describe(Engine::Fields& fields) {
    fields("label", label);
    fields.Optional("updateColor", updateColor);
    fields.Optional("allowDrag", allowDrag);
    fields.Optional("frequency", frequency);
    fields.Optional("nbDecimal", nbDecimal);
}

void FPSCounter::OnDrag(Engine::PointerEvent& event) {
    Object().SetPosition(Object().Position() + Engine::Vec3(event.delta, 0));
}

void FPSCounter::Tick() {
    // A frame of zero length has no rate and would divide by zero. Unscaled time keeps the reading
    // independent of the game's time scale.
    if (const float seconds = Engine::Time::UnscaledDelta(); seconds > 0) {
        accum += 1 / seconds;
        ++frames;
    }
}

Engine::Routine FPSCounter::Measure() {
    while (true) {
        // Without a counted frame the last text stays, which also avoids dividing by zero.
        if (frames > 0) {
            // Averages the rates of the frames, not frames over time: frames of 0.01 and 0.04
            // seconds give (100 + 25) / 2 = 62.5, although two frames in 0.05 seconds would be 40.
            // Both exchanges reset their sums for the next round.
            const float rate = std::exchange(accum, 0.0f) / static_cast<float>(std::exchange(frames, 0));
            label->SetText(Engine::ToText(rate, fmt::format("F{}", std::clamp(nbDecimal, 0, 10))) + " FPS");
            label->SetColor(updateColor ? ColorOf(rate) : ColorPresets::White);
        }
        co_await Engine::RealSeconds(frequency);
    }
}

} // namespace Kestrune::DebugUtils
