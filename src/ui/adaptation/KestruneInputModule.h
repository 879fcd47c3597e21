#pragma once

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

/// What the interface knows of a touch, for code that polls the finger instead of handling events.
namespace KestruneInputModule {

/// Null while no finger is down. The mouse counts as a finger.
inline const Engine::PointerEvent* GetCurrentPointerEventData() {
    return Engine::EventSystem::CurrentPointer();
}

/// The engine's record of the touch, or for one that has just ended a record of what lies under it.
inline Engine::PointerEvent GetTouchEventData(const Engine::Touch& touch) {
    if (const Engine::PointerEvent* pointer = GetCurrentPointerEventData()) {
        return *pointer;
    }
    return {.position = touch.position, .pressedObject = Engine::EventSystem::ObjectAt(touch.position)};
}

} // namespace KestruneInputModule
