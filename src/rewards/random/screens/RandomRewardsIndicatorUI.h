#pragma once

#include "ui/visits/ActorIndicatorHost.h"

class CameraDrag;
class MainObjectiveState;
class RandomRewardActor;

/// Points at a carrier that is out of sight: at the crane in the hangar, at the UFO on the map. A tap brings the camera
/// there.
class RandomRewardsIndicatorUI final : public ActorIndicatorHost {
private:
    void OnCreate() override;
    bool ShouldShowIndicator() const override;
    void SetupIndicator(WorldInteractableActorIndicatorUI& newIndicator) override;

    void HandleSpawn(RandomRewardActor& newActor);
    void HandleDespawn();
    void HandleObjectiveStart(const MainObjectiveState& objective);
    void OnClick();

    bool RunningInUniverseMap() const;
    CameraDrag& Drag() const;

    Engine::Ref<RandomRewardActor> actor;
};
