#pragma once

#include "engine/scene/Component.h"

/// For a screen that has each of its looks as a component on a child object: shows the one of type T, hides the
/// others, and returns it.
template <class T, class State>
T& ShowState(const std::vector<Engine::Ref<State>>& states) {
    Engine::Ref<T> shown;
    for (const Engine::Ref<State>& state : states) {
        const Engine::Ref<T> match = state.template As<T>();
        state->SetActive(match != nullptr);
        if (match) {
            shown = match;
        }
    }
    return *shown;
}

/// Null while none is shown.
template <class State>
Engine::Ref<State> ShownState(const std::vector<Engine::Ref<State>>& states) {
    const auto shown =
        std::ranges::find_if(states, [](const Engine::Ref<State>& state) { return state->IsActiveSelf(); });
    return shown != states.end() ? *shown : nullptr;
}
