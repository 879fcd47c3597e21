#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

/// The crawler that the rocket stands on. Its template places it at the tower; until the first floor is bought it waits
/// at the launch pad, which a wide screen shows, and there the rocket shows only what has been built of it.
class RocketTransport final : public Engine::Component {
public:
    Engine::Event<> OnDestinationReached;

    void Setup(Engine::Vec3 underConstructionPosition) { startPosition = underConstructionPosition; }
    void MoveToUnderConstructionPosition();
    /// The rocket shows in full on arrival.
    void MoveToConstructionTower();
    /// Whether it stands at the tower.
    bool HasReachedDestination() const;

private:
    void OnCreate() override;
    Engine::Routine Move();
    void TellRocket(bool atTower);

    Engine::Vec3 startPosition{0};
    Engine::Vec3 endPosition{0};
    UniqueCoroutine moveRoutine{*this};
};
