/*
 * Switches the game between the hangar view and the map. Opening hides the hangar view, loads the
 * map's scene on the first call or reactivates its root on later ones, then refreshes the galaxy,
 * swaps the cameras and raises the open events. Closing reverses the swap in DisableMap and then
 * raises the close events. The root object serves as both the loaded mark and the open mark, and
 * the galaxy, camera and screen are created below it, so they can be used only once LoadGalaxy has
 * made them.
 */
#include "universe/UniverseMap.h"

#include "app/GameSession.h"
#include "app/SceneUtils.h"
#include "app/SpaceCenterSession.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/routines/Yielder.h"
#include "missions/MissionManager.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "missions/screens/RocketUI.h"
#include "rewards/idle/IdleRewardManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/SceneTransitionsUI.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/UniverseCameraDrag.h"
#include "universe/screens/UniverseUI.h"

ENGINE_REGISTER(UniverseMap);
ENGINE_REGISTER(UniverseCameraDrag);

namespace {

constexpr const char* MapScene = "UniverseMap";
constexpr const char* MainScene = "Main";

void SetHangarViewEnabled(bool enabled) {
    const SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    spaceCenter.CameraManager()->SetRocketUICameraEnabled(enabled);
    spaceCenter.RocketUI()->SetActive(enabled);
}

} // namespace

void UniverseMap::Describe(Engine::Fields& fields) {
    fields("universeUITemplate", universeUITemplate);
    fields("galaxyLogicTemplate", galaxyLogicTemplate);
    fields("universeCameraDragTemplate", universeCameraDragTemplate);
}

void UniverseMap::Open() {
    // IsOpen is false during the first load because sceneRoot does not exist yet, so IsOpening is
    // what keeps a second call from loading the scene twice.
    if (IsOpen() || IsOpening()) {
        return;
    }
    SetHangarViewEnabled(false);
    StartRoutine(OpenRoutine());
}

Engine::Routine UniverseMap::OpenRoutine() {
    GameSession& session = *GameSession::Current();
    session.PersistentUI()->ObjectiveManagerUI()->SetActive(false);
    if (sceneRoot) {
        session.SaveHangar(&SpaceCenterSession::Current()->GameInfo(), true);
        Engine::Scenes::SetActive(MapScene);
        sceneRoot->SetActive(true);
    } else {
        co_await LoadGalaxy();
        // A centre that was opened and closed meanwhile has brought the hangar back.
        SetHangarViewEnabled(false);
        session.PersistentUI()->ObjectiveManagerUI()->SetActive(false);
    }
    galaxy->EvaluateState();
    // DisableMap has the mission reset the fog when the map is left.
    Engine::SceneFog().isOn = false;
    SetupCamera();

    OnUniverseMapEarlyOpen.Raise();
    OnUniverseMapOpen.Raise();
    session.IdleRewardManager().ShowIdleReward();
}

Engine::Routine UniverseMap::LoadGalaxy() {
    isLoadingScene = true;
    // The additive load keeps the hangar's scene in memory, so the hangar can go on working under
    // the map.
    co_await SceneUtils::LoadSceneAsync(MapScene, nullptr, Engine::LoadMode::Additive);
    Engine::Scenes::SetActive(MapScene);
    sceneRoot = Engine::SceneObject::Create("UniverseRoot");

    galaxy = galaxyLogicTemplate.Instantiate(sceneRoot);
    cameraDrag = universeCameraDragTemplate.Instantiate(sceneRoot);
    cameraDrag->SetBounds(galaxy->CameraBounds());
    // The mask has to be read before the first SetUniverseCameraEnabled call, which overwrites it.
    // Read after a switch-off, it would be empty and the map would stay blank.
    cameraInitialCullingMask = Camera()->CullingMask();
    // The screen starts inactive so that it is bound and its close handler is in place before it
    // is activated.
    universeUI = universeUITemplate.Instantiate(sceneRoot, Engine::Start::Inactive);
    universeUI->Bind(*this);
    universeUI->OnClose.Add(this, &UniverseMap::Close);
    isLoadingScene = false;
}

void UniverseMap::SetupCamera() {
    SpaceCenterSession::Current()->CameraManager()->SetActive(false);
    cameraDrag->SetActive(true);
    cameraDrag->SetEnabled(true);
    Camera()->SetEnabled(true);
    SetUniverseCameraEnabled(true);
    // Each opening starts at the active planet, wherever the camera had been dragged on the last
    // visit.
    cameraDrag->SetPosition(galaxy->ActivePlanet().Position());
}

void UniverseMap::Close() {
    const auto session = GameSession::Current();
    // A map that is not open leaves here, so the close events are not raised twice and DisableMap
    // can rely on the objects that LoadGalaxy made.
    if (!session || !IsOpen()) {
        return;
    }
    session->SceneTransition()->FadeOut();
    // This comes before the events so that their handlers already find IsOpen false.
    DisableMap();
    OnUniverseMapEarlyClose.Raise();
    OnUniverseMapClose.Raise();
    StartRoutine(OfferMissedIdleReward());
}

Engine::Routine UniverseMap::OfferMissedIdleReward() {
    // A hangar that has just been entered makes the offer itself, when it starts.
    co_await WaitFrames(1);
    // IsOpen is asked again because the map may have been reopened during the frame of waiting,
    // and OpenRoutine shows the reward itself.
    if (GameSession& session = *GameSession::Current(); session.IsAwaitingIdleReward() && !IsOpen()) {
        session.IdleRewardManager().ShowIdleReward();
    }
}

void UniverseMap::DisableMap() {
    const SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    spaceCenter.CameraManager()->SetActive(true);
    Camera()->SetEnabled(false);
    SetUniverseCameraEnabled(false);
    cameraDrag->SetActive(false);
    sceneRoot->SetActive(false);

    SetHangarViewEnabled(true);
    Engine::Scenes::SetActive(MainScene);
    spaceCenter.Mission()->ResetFog();
}

void UniverseMap::ChangeHangar(HangarId hangar) {
    // DisableMap does this too, but only after the context has changed. Here it makes sure that
    // ChangeGameContext does not run with the map's scene as the active one.
    Engine::Scenes::SetActive(MainScene);
    GameSession::Current()->ChangeGameContext(hangar);
    Close();
}

void UniverseMap::UnlockHangar(HangarId hangar) {
    if (GameSession::Current()->UnlockHangar(hangar)) {
        galaxy->UnlockPlanet(hangar);
    }
}

Engine::Ref<Engine::Camera> UniverseMap::Camera() const {
    return cameraDrag ? cameraDrag->Camera() : nullptr;
}

bool UniverseMap::UniverseCameraEnabled() const {
    return Camera() && Camera()->IsEnabled();
}

void UniverseMap::SetUniverseCameraEnabled(bool enabled) {
    // An empty mask leaves the camera component enabled but with no layer to draw.
    // UniverseCameraEnabled reads only the component's flag, so it does not notice this switch.
    Camera()->SetCullingMask(enabled ? cameraInitialCullingMask : Engine::LayerMask{});
}
