#pragma once

#include "missions/objectives/ObjectiveState.h"

/// The first stage of every mission: the payload is bought, and earnings fill the bar up to the rocket's goal.
/// It picks its sub-state from the hangar's save and passes all progress on to it.
class RocketBuildObjectiveState final : public MainObjectiveState {
public:
    explicit RocketBuildObjectiveState(GameInfo& hangar);

    const std::shared_ptr<RocketBuildObjective>& CurrentSubObjective() const { return subState->CurrentObjective(); }
    RocketBuildObjectiveStateEnum SubState() const { return subState->State(); }

    void Start() override;
    void UpdateProgress(Number value) override;
    void CompleteProgress() override;
    std::shared_ptr<MainObjectiveState> NextState() override;

private:
    void AddSubStateListeners();
    void RemoveSubStateListeners();
    void HandleSubStateComplete(bool isFinal);
};

/// Earnings count, but only buying the payload floor completes this sub-state.
class PayloadBuildObjectiveState final : public SubObjectiveState {
public:
    explicit PayloadBuildObjectiveState(GameInfo& hangar);

    void Start() override;
    void UpdateProgress(Number value) override;
    std::shared_ptr<SubObjectiveState> NextState() override;
};

/// The payload is bought; reaching the goal finishes the rocket.
class BuildObjectiveState final : public SubObjectiveState {
public:
    explicit BuildObjectiveState(GameInfo& hangar);

    std::shared_ptr<SubObjectiveState> NextState() override;
};
