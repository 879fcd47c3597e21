#pragma once

#include "inventory/lootboxes/LootBox.h"
#include "missions/objectives/ObjectiveState.h"

/// The rocket is ready and waits for the launch button, which completes this state.
class RocketLaunchObjectiveState final : public MainObjectiveState {
public:
    explicit RocketLaunchObjectiveState(GameInfo& hangar);

    void UpdateProgress(Number /*value*/) override {}
    /// Also launches the rocket of the hangar on screen.
    void CompleteProgress() override;
    std::shared_ptr<MainObjectiveState> NextState() override;
};

/// Lasts from the launch until its results are collected. A hangar saved in this state owes the player a level.
class MissionEndObjectiveState final : public MainObjectiveState {
public:
    explicit MissionEndObjectiveState(GameInfo& hangar);

    /// Hands out the launch's chest and artifact resources, once, and saves.
    void GenerateReward();
    const std::optional<LootBox>& Reward() const { return reward; }

    void UpdateProgress(Number /*value*/) override {}
    std::shared_ptr<MainObjectiveState> NextState() override;

private:
    std::optional<LootBox> reward;
};
