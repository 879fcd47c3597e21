#pragma once

#include "engine/scene/Component.h"
#include "foundation/Number.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Label;
}

/// The number that rises over an engineer's head when coins are earned.
class FloatingProductionText final : public Engine::Component {
public:
    /// A multiplier above 1 gets a line of its own.
    void SetText(const Number& amount, float multiplier);
    /// Starts the rise over a worker who stands here, cutting short one that is under way.
    void MoveText(Engine::Vec3 position);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    Engine::Routine Rise(Engine::Vec3 start);

    Engine::Ref<Engine::Label> productionText;
    UniqueCoroutine moveTextRoutine{*this};
};
