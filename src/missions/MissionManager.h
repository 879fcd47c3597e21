#pragma once

#include "engine/scene/Template.h"
#include "gamedata/ids/Workstation.h"
#include "missions/objectives/ObjectiveState.h"
#include "ui/cameras/FramingPriority.h"

class BaseWorkArea;
class DelivererWorkArea;
class ElevatorWorkArea;
class MissionBuilder;
class ObjectiveManager;
class RocketLaunchMinigame;
class RocketUI;

/// Runs the mission of the hangar on screen: builds its level, feeds earnings into its objectives, launches the rocket
/// and clears everything away for the next mission. It outlives the missions, so its events need subscribing only once.
class MissionManager final : public Engine::Component {
public:
    Engine::Event<> OnMissionStart;
    Engine::Event<MainObjectiveState&> OnObjectiveStart;
    Engine::Event<ObjectiveStateEnum> OnObjectiveCompleted;
    Engine::Event<SubObjectiveState&> OnSubObjectiveStart;
    Engine::Event<RocketBuildObjectiveStateEnum> OnSubObjectiveCompleted;
    /// Carries the area and the number of levels bought.
    Engine::Event<BaseWorkArea&, int> OnWorkAreaUpgraded;
    Engine::Event<BaseWorkArea&> OnWorkAreaUnlocked;
    Engine::Event<Workstation> OnWorkBenchDepleted;
    Engine::Event<> OnStartRocketLaunch;
    Engine::Event<> GoalAchieved;

    MissionManager();
    ~MissionManager() override;

    void CreateMission();
    void LaunchRocket();
    void EndMission();
    void ResetCurrentObjective();
    void ResetFog() const;
    /// Brings into view what the mission asks for next: once the rocket is ready, the roof's batteries and the next
    /// floor for sale under the launch button; before, the ground's buttons, with the next floor for sale above them
    /// where the screen has room for both, the payload once the rocket waits for it, or else the ground. Nothing that
    /// takes a touch is left half under the HUD where the screen has room; where it has not, the priority says what
    /// gives way. It jumps there, or glides from where a hint left the camera.
    void FrameWork(bool glide = false, FramingPriority priority = FramingPriority::Needs) const;
    /// Glides to the launch's framing as the rocket comes to be ready, unless something holds the camera.
    void FrameLaunch() const;
    /// Stops listening to the wallet and the application, ahead of the destruction at the frame's end.
    void Dispose();

    /// Null before the first mission and between two missions.
    std::shared_ptr<MainObjectiveState> CurrentState() const;
    bool IsFuelPhase() const;
    bool TrackProgress() const;
    void SetTrackProgress(bool track);

    /// The level of the hangar on screen, of which each mission's builder is a copy.
    Engine::Prototype<::MissionBuilder> CurrentHangar() const;
    Engine::Ref<::MissionBuilder> MissionBuilder() const { return missionBuilder; }
    Engine::Ref<::ObjectiveManager> ObjectiveManager() const;
    Engine::Ref<::RocketUI> RocketUI() const { return rocketUI; }
    /// Null unless a launch is under way.
    Engine::Ref<RocketLaunchMinigame> Minigame() const { return minigame; }

    Engine::Ref<::DelivererWorkArea> DelivererWorkArea() const;
    Engine::Ref<::ElevatorWorkArea> ElevatorWorkArea() const;
    const std::vector<Engine::Ref<BaseWorkArea>>& EngineerWorkAreas() const;
    const std::vector<Engine::Ref<BaseWorkArea>>& AllWorkAreas() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void OnRemove() override;

    void InstantiateLevel();
    void CreateObjectiveManager();
    void AddWalletListeners();
    void RemoveWalletListeners();
    void SetupCamera();
    void PlaceCamera(FramingPriority priority = FramingPriority::Needs) const;
    bool IsCameraFree() const;
    void StartRocketLaunchMinigame();
    void ClearMission();

    void HandleWorkAreaUpgrade(BaseWorkArea& area, int upgradeCount);
    void HandleApplicationPause(bool paused);
    void OnPauseGame();
    void ApplyIdleReward();

    Engine::Prototype<RocketLaunchMinigame> minigameTemplate;
    Engine::Prototype<::RocketUI> rocketUiTemplate;

    std::unique_ptr<::ObjectiveManager> objectiveManager;
    Engine::Ref<::MissionBuilder> missionBuilder;
    Engine::Ref<::RocketUI> rocketUI;
    Engine::Ref<RocketLaunchMinigame> minigame;
};
