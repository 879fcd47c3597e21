#pragma once

#include "engine/scene/Component.h"

/// The cables above the cage: a model one unit tall that is stretched from its own object up to the winch.
class ElevatorCables final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void LateTick() override;

    Engine::Ref<Engine::SceneObject> winch;
};
