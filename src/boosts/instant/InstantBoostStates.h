#pragma once

#include "ui/visits/VisitStates.h"

class InstantBoostCooldownState final : public VisitCooldownState {
public:
    using VisitCooldownState::VisitCooldownState;

private:
    std::shared_ptr<State> NextVisit() const override;
};

/// A visit of the space dog. It stays away until the tutorial has introduced batteries, and for longer after a claim.
class InstantBoostActiveState final : public VisitActiveState {
public:
    InstantBoostActiveState();

private:
    std::shared_ptr<WorldInteractableActor> CreateActor() override;
    std::shared_ptr<State> NextCooldown(bool playerInteracted) const override;
};
