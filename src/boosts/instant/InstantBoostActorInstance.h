#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/world/WorldInteractableActor.h"

namespace Engine {
class Animator;
}

/// The space dog. It trots in from beyond the screen's edge to one of the hangar's pivots, rests, and trots out again.
/// A tap stops it and opens its offer. Its model faces left, and the sign of a pivot's scale picks the side it comes
/// from: positive is the right.
class InstantBoostActorInstance final : public MovableWorldInteractableActorInstance {
public:
    void Setup(WorldInteractableActor& newActor) override;
    /// After an interaction it walks out first.
    void Destroy(bool playerInteracted) override;

    bool RewardClaimed() const { return rewardClaimed; }

private:
    void OnCreate() override;
    void OnTap(const Engine::PointerEvent& event) override;

    float OffScreenX() const;
    Engine::Routine Visit(Engine::Vec3 destination);
    Engine::Routine WalkOut();
    Engine::Routine WalkTo(Engine::Vec3 destination);
    void EndInteraction(bool claimed);
    void RemovePopupListeners();

    Engine::Ref<Engine::Animator> animator;
    float originX = 0;
    bool rewardClaimed = false;
    UniqueCoroutine moveRoutine{*this};
};
