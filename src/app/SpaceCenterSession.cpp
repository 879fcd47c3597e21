/*
 * Ties one hangar's saved state to the scene objects that run it while it is shown. The
 * constructor starts listening for leader changes; SetAsActive then makes the managers under the
 * scene object and forwards the mission's events to this object's own, so listeners need not know
 * the mission. SetAsInactive ends the listening and destroys the scene object.
 */
#include "app/SpaceCenterSession.h"

#include "app/GameSession.h"
#include "engine/scene/Template.h"
#include "foundation/routines/CoroutineRunner.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerChange.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/GameManager.h"
#include "missions/MissionManager.h"
#include "production/hangar/GameInfo.h"
#include "ui/cameras/HangarCameraManager.h"

Engine::Ref<SpaceCenterSession> SpaceCenterSession::Current() {
    const Engine::Ref<GameSession> session = GameSession::Current();
    return session ? session->ActiveSpaceCenter() : nullptr;
}

SpaceCenterSession::SpaceCenterSession(Engine::SceneObject& newSceneObject, ::GameInfo& newGameInfo)
    : sceneObject(newSceneObject), gameInfo(newGameInfo) {
    // Min marks a hangar that has no game time yet. It is replaced at once, or time measured from
    // it would span the whole calendar.
    if (gameInfo.LastGameTimeDate() == Engine::DateTime::Min()) {
        gameInfo.UpdateLastGameTime();
    }
    GameSession::Current()->SuperWorkerManager().OnSuperWorkerChanged.Add(
        this, &SpaceCenterSession::HandleSuperWorkerChanged);
}

void SpaceCenterSession::SetAsActive() {
    coroutineRunner = sceneObject.Add<::CoroutineRunner>();
    cameraManager = Engine::Instantiate<HangarCameraManager>("Managers/HangarCameraManager", &sceneObject);
    mission = Engine::Instantiate<MissionManager>("Managers/MissionManager", &sceneObject);
    gameManager = Engine::Instantiate<::GameManager>("Managers/GameManager", &sceneObject);
    RelayMissionEvents();
    // Raised last, so that listeners already find the camera, the mission and the game manager
    // through the getters.
    OnGameContextInitialized.Raise();
}

void SpaceCenterSession::RelayMissionEvents() {
    const auto relay = [this]<class Argument>(Engine::Event<Argument>& from, Engine::Event<Argument>& to) {
        // The handler refers to the outgoing event itself, a member of this object, and not to the
        // lambda's parameter, so it stays valid after relay has returned.
        from.Add(this, [&to](Argument argument) { to.Raise(argument); });
    };
    relay(mission->OnObjectiveStart, OnObjectiveStart);
    relay(mission->OnSubObjectiveStart, OnSubObjectiveStart);
    relay(mission->OnObjectiveCompleted, OnObjectiveCompleted);
    relay(mission->OnSubObjectiveCompleted, OnSubObjectiveCompleted);
}

void SpaceCenterSession::SetAsInactive() {
    // The session may already be gone when the hangar is closed, and its manager's event with it.
    if (const Engine::Ref<GameSession> session = GameSession::Current()) {
        session->SuperWorkerManager().OnSuperWorkerChanged.RemoveAll(this);
    }
    // Empty when SetAsActive has not run.
    if (mission) {
        mission->Dispose();
    }
    // Switched off at once, or it would work on until the frame's end as if it were the next hangar.
    sceneObject.SetActive(false);
    sceneObject.Destroy();
}

void SpaceCenterSession::HandleSuperWorkerChanged(const SuperWorkerChange& removed, const SuperWorkerChange& added) {
    if (const Engine::Ref<::SuperWorker> arrival = LeaderArrivingAt(Id(), removed, added)) {
        OnSuperWorkerChanged.Raise(*arrival);
    }
}

HangarId SpaceCenterSession::Id() const {
    return gameInfo.HangarId();
}

HangarModifiersManager& SpaceCenterSession::HangarModifiers() const {
    return gameInfo.ModifiersManager();
}

SuperWorker& SpaceCenterSession::SuperWorker() const {
    return gameInfo.SuperWorker();
}

Engine::Ref<RocketUI> SpaceCenterSession::RocketUI() const {
    return mission ? mission->RocketUI() : nullptr;
}
