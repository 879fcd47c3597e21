#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Spins its object about the chosen axes while enabled.
class AutoRotate : public Engine::Component {
protected:
    void Describe(Engine::Fields& fields) override;
    void Tick() override;

    /// In degrees a second.
    float speed = 20;
    glm::bvec3 axes{false, false, true};
};

/// Turns its object about the chosen axes by curves over the time since the start.
class AdvancedAutoRotate final : public AutoRotate {
private:
    void Describe(Engine::Fields& fields) override;
    void Tick() override;

    Engine::Curve curveX;
    Engine::Curve curveY;
    Engine::Curve curveZ;
};
