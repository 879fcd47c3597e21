#pragma once

#include "gamedata/ids/RandomRewardActorType.h"
#include "rewards/random/RandomRewardPrize.h"
#include "ui/world/WorldInteractableActor.h"

#include <optional>

enum class RandomRewardActorLocation { SpaceCenter, UniverseMap };

/// One visit of a carrier: the crane in the hangar, or the UFO on the map.
class RandomRewardActor final : public WorldInteractableActor {
public:
    /// Throws std::out_of_range for a type that has no template.
    explicit RandomRewardActor(RandomRewardActorType type);

    RandomRewardActorType ActorType() const { return actorType; }
    RandomRewardActorLocation Location() const;

private:
    RandomRewardActorType actorType;
};

namespace RandomRewardActorFactory {

std::shared_ptr<RandomRewardActor> CreateActor(RandomRewardActorType type);
/// The carrier that is at home there.
std::shared_ptr<RandomRewardActor> CreateActor(RandomRewardActorLocation location);

} // namespace RandomRewardActorFactory

/// The base of the carriers' bodies. A tap draws a prize and offers it, and the visit ends when the popup closes.
class RandomRewardActorInstance : public MovableWorldInteractableActorInstance {
public:
    RandomRewardActorType ActorType() const { return actorType; }

    /// Reports the visit and takes no more taps. What becomes of the body is up to Leave().
    void Destroy(bool playerInteracted) final;

protected:
    explicit RandomRewardActorInstance(RandomRewardActorType type) : actorType(type) {}

    virtual void Leave(bool playerInteracted) = 0;

private:
    void OnTap(const Engine::PointerEvent& event) override;
    void RemovePopupListeners();

    RandomRewardActorType actorType;
    std::optional<RandomRewardPrize> currentPrize;
    PrizeTier currentPrizeTier = PrizeTier::Default;
    bool isCurrentRewardFree = false;
    bool claimedReward = false;
};
