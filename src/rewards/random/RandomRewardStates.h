#pragma once

#include "foundation/HangarId.h"
#include "gamedata/ids/RandomRewardActorType.h"
#include "ui/visits/VisitStates.h"

#include <optional>

class RandomRewardCooldownState final : public VisitCooldownState {
public:
    using VisitCooldownState::VisitCooldownState;

private:
    std::shared_ptr<State> NextVisit() const override;
};

/// A carrier's visit. Unless a type is forced, the view decides: a UFO on the map, a crane in the hangar.
class RandomRewardActiveState final : public VisitActiveState {
public:
    explicit RandomRewardActiveState(std::optional<RandomRewardActorType> forced = std::nullopt);

private:
    std::shared_ptr<WorldInteractableActor> CreateActor() override;
    std::shared_ptr<State> NextCooldown(bool playerInteracted) const override;
    void OnSpaceCenterInitialized() override;
    bool IsInterrupted() const override;

    std::optional<RandomRewardActorType> forcedActorType;
    HangarId previousHangar = HangarId::Invalid;
};
