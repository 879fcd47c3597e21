#pragma once

#include "engine/core/Event.h"
#include "foundation/HangarId.h"

namespace Engine {
class SceneObject;
}

class CoroutineRunner;
class GameInfo;
class GameManager;
class HangarCameraManager;
class HangarModifiersManager;
class MainObjectiveState;
class MissionManager;
class RocketUI;
class SubObjectiveState;
class SuperWorker;
class SuperWorkerActor;
enum class ObjectiveStateEnum;
enum class RocketBuildObjectiveStateEnum;
struct SuperWorkerChange;

/// The context of the one hangar that is on screen: its state, camera, mission and level loop. It relays the mission's
/// objective events and the arrival of a leader. Every visit to a hangar gets a new one, owned by its scene object.
class SpaceCenterSession : public Engine::Tracked {
public:
    Engine::Event<> OnGameContextInitialized;
    Engine::Event<MainObjectiveState&> OnObjectiveStart;
    Engine::Event<SubObjectiveState&> OnSubObjectiveStart;
    Engine::Event<ObjectiveStateEnum> OnObjectiveCompleted;
    Engine::Event<RocketBuildObjectiveStateEnum> OnSubObjectiveCompleted;
    /// A leader has arrived at this hangar.
    Engine::Event<::SuperWorker&> OnSuperWorkerChanged;

    /// None without a game session.
    static Engine::Ref<SpaceCenterSession> Current();

    SpaceCenterSession(Engine::SceneObject& newSceneObject, ::GameInfo& newGameInfo);

    /// Builds the hangar. Its first mission starts inside this call, so this must be the current context already.
    void SetAsActive();
    void SetAsInactive();

    HangarId Id() const;
    ::GameInfo& GameInfo() const { return gameInfo; }
    HangarModifiersManager& HangarModifiers() const;
    ::SuperWorker& SuperWorker() const;

    Engine::Ref<HangarCameraManager> CameraManager() const { return cameraManager; }
    Engine::Ref<MissionManager> Mission() const { return mission; }
    Engine::Ref<::GameManager> GameManager() const { return gameManager; }
    Engine::Ref<::RocketUI> RocketUI() const;
    /// Hosts routines that end when the hangar is left.
    Engine::Ref<::CoroutineRunner> CoroutineRunner() const { return coroutineRunner; }

    /// The leader's avatar, when the hangar shows one.
    Engine::Ref<::SuperWorkerActor> SuperWorkerActor() const { return superWorkerActor; }
    void SetSuperWorkerActor(Engine::Ref<::SuperWorkerActor> actor) { superWorkerActor = actor; }

private:
    void RelayMissionEvents();
    void HandleSuperWorkerChanged(const SuperWorkerChange& removed, const SuperWorkerChange& added);

    Engine::SceneObject& sceneObject;
    ::GameInfo& gameInfo;
    Engine::Ref<HangarCameraManager> cameraManager;
    Engine::Ref<MissionManager> mission;
    Engine::Ref<::GameManager> gameManager;
    Engine::Ref<::CoroutineRunner> coroutineRunner;
    Engine::Ref<::SuperWorkerActor> superWorkerActor;
};
