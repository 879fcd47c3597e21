#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

/// The header's display of what all running boosts multiply the income by.
class TotalMultiplierUI final : public Engine::Component {
public:
    void Refresh();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;
    void AddListeners();
    void RemoveListeners();

    Engine::Ref<Engine::Label> text;
    /// Shown while the income is raised.
    Engine::Ref<Engine::SceneObject> boostedLook;
};
