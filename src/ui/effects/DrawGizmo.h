#pragma once

#include "engine/scene/Component.h"

/// Marks a place in a level for its designers. The game never draws it.
class DrawGizmo final : public Engine::Component {
    void Describe(Engine::Fields& fields) override;

    Engine::Color color{1, 0, 0, 1};
    float radius = 1;
    bool wire = false;
    bool isCube = false;
};

/// The same for a line between two places.
class DrawGizmoLine final : public Engine::Component {
    void Describe(Engine::Fields& fields) override;

    Engine::Color color{0, 0, 1, 1};
    Engine::Ref<Engine::SceneObject> start;
    Engine::Ref<Engine::SceneObject> end;
};
