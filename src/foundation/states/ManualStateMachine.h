#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <typeinfo>

/// Shows one of an object's TBase components at a time, chosen by its exact class. For widgets with several looks.
template <class TBase>
class ManualStateMachine {
public:
    ManualStateMachine() = default;
    explicit ManualStateMachine(Engine::SceneObject& parent) { Setup(parent); }

    /// Collects and hides the states on and below the parent. Throws InvalidOperation for two of one class.
    void Setup(Engine::SceneObject& parent) {
        states.clear();
        for (const Engine::Ref<TBase>& state : parent.GetAllInChildren<TBase>(Engine::Search::IncludeInactive)) {
            if (Find(TypeOf(*state))) {
                throw Engine::InvalidOperation(parent.Path() + " has two states " + Engine::TypeName(TypeOf(*state)));
            }
            states.push_back(state);
            state->SetActive(false);
        }
        initialized = true;
    }

    bool Initialized() const { return initialized; }
    Engine::Ref<TBase> ActiveState() const { return activeState; }
    const std::vector<Engine::Ref<TBase>>& States() const { return states; }

    /// Throws std::out_of_range for a class that is not among the states.
    template <std::derived_from<TBase> T>
    Engine::Ref<T> GetState() const {
        return static_cast<T&>(Require(typeid(T)));
    }

    template <std::derived_from<TBase> T>
    Engine::Ref<T> ChangeState() {
        return ChangeState(typeid(T)).template As<T>();
    }

    Engine::Ref<TBase> ChangeState(const std::type_info& type) { return Show(Require(type)); }

    /// Shows the first state that the selector accepts. If there is none, nothing changes and the result is null.
    template <std::predicate<TBase&> Selector>
    Engine::Ref<TBase> ChangeState(Selector selector) {
        const Engine::Ref<TBase> state = FindIf(selector);
        return state ? Show(*state) : nullptr;
    }

    /// The active state stays the same, so changing to it again does not show it.
    void DisableAll() {
        for (const Engine::Ref<TBase>& state : states) {
            state->SetActive(false);
        }
    }

private:
    static const std::type_info& TypeOf(const TBase& state) { return typeid(state); }

    template <class Selector>
    Engine::Ref<TBase> FindIf(Selector selector) const {
        const auto found = std::ranges::find_if(states, [&](const auto& state) { return selector(*state); });
        return found == states.end() ? nullptr : *found;
    }

    Engine::Ref<TBase> Find(const std::type_info& type) const {
        return FindIf([&type](const TBase& state) { return typeid(state) == type; });
    }

    TBase& Require(const std::type_info& type) const {
        if (const Engine::Ref<TBase> state = Find(type)) {
            return *state;
        }
        throw std::out_of_range("There is no state " + Engine::TypeName(type));
    }

    Engine::Ref<TBase> Show(TBase& state) {
        if (activeState.Get() != &state) {
            if (activeState) {
                activeState->SetActive(false);
            }
            activeState = state;
            state.SetActive(true);
        }
        return activeState;
    }

    std::vector<Engine::Ref<TBase>> states;
    Engine::Ref<TBase> activeState;
    bool initialized = false;
};
