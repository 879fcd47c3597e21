#pragma once

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

/// What the interface knows of a touch, for code that polls the finger instead of handling events.
namespace KestruneInputModule {

/// Null while no finger is down. The mouse counts as a finger.
inline const Engine::PointerEvent* GetCurrentPointerEventData() {
    return Engine::EventSystem::CurrentPointer();
}

/// A touch as the interface sees it in this frame.
struct TouchEventData {
    Engine::PointerEvent pointer;
    /// The finger landed in this frame.
    bool pressed = false;
    /// The finger lifted, or the touch was cancelled, in this frame.
    bool released = false;
};

/// The engine's record of the touch, or for one that has just ended a record of what lies under it.
inline TouchEventData GetTouchEventData(const Engine::Touch& touch) {
    const Engine::PointerEvent* current = GetCurrentPointerEventData();
    return {.pointer = current ? *current
                               : Engine::PointerEvent{.position = touch.position,
                                                      .pressedObject = Engine::EventSystem::ObjectAt(touch.position)},
            .pressed = touch.phase == Engine::TouchPhase::Began,
            .released = touch.IsOver()};
}

} // namespace KestruneInputModule
