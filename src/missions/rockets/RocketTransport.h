#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

/// The crawler that the rocket stands on. Its template places it at the tower; it waits out of sight until the first
/// floor is bought.
class RocketTransport final : public Engine::Component {
public:
    Engine::Event<> OnDestinationReached;

    void Setup(Engine::Vec3 underConstructionPosition) { startPosition = underConstructionPosition; }
    void MoveToUnderConstructionPosition();
    void MoveToConstructionTower();
    /// Whether it stands at the tower.
    bool HasReachedDestination() const;

private:
    void OnCreate() override;
    Engine::Routine Move();

    Engine::Vec3 startPosition{0};
    Engine::Vec3 endPosition{0};
    UniqueCoroutine moveRoutine{*this};
};
