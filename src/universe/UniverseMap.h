#pragma once

#include "engine/scene/Template.h"
#include "foundation/HangarId.h"

namespace Engine {
class Camera;
}

class Galaxy;
class UniverseCameraDrag;
class UniverseUI;

/// Opens and closes the map from which hangars are entered and bought. Its scene is loaded at the first opening and
/// only hidden after that; the hangar on screen works on underneath with its camera off.
class UniverseMap final : public Engine::Component {
public:
    /// The early events come first and serve the map's own screen.
    Engine::Event<> OnUniverseMapEarlyOpen;
    Engine::Event<> OnUniverseMapOpen;
    Engine::Event<> OnUniverseMapEarlyClose;
    Engine::Event<> OnUniverseMapClose;

    void Open();
    void Close();
    /// Enters a hangar and closes the map.
    void ChangeHangar(HangarId hangar);
    /// Buys a hangar if the session allows it, and plays its cinematic.
    void UnlockHangar(HangarId hangar);

    bool IsOpen() const { return sceneRoot && sceneRoot->IsActiveInHierarchy(); }
    /// Whether the map's scene is still loading.
    bool IsOpening() const { return isLoadingScene; }

    /// These are null until the map has opened once.
    Engine::Ref<::Galaxy> Galaxy() const { return galaxy; }
    Engine::Ref<::UniverseUI> UniverseUI() const { return universeUI; }
    Engine::Ref<UniverseCameraDrag> CameraDrag() const { return cameraDrag; }
    Engine::Ref<Engine::Camera> Camera() const;

    bool UniverseCameraEnabled() const;
    /// Switched off, the camera draws nothing.
    void SetUniverseCameraEnabled(bool enabled);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Routine OpenRoutine();
    Engine::Routine LoadGalaxy();
    void SetupCamera();
    void DisableMap();
    /// Coming back to the game with the map open offers nothing; the time away is paid once the map is left.
    Engine::Routine OfferMissedIdleReward();

    Engine::Prototype<::UniverseUI> universeUITemplate;
    Engine::Prototype<::Galaxy> galaxyLogicTemplate;
    Engine::Prototype<UniverseCameraDrag> universeCameraDragTemplate;

    Engine::Ref<Engine::SceneObject> sceneRoot;
    Engine::Ref<::Galaxy> galaxy;
    Engine::Ref<UniverseCameraDrag> cameraDrag;
    Engine::Ref<::UniverseUI> universeUI;
    Engine::LayerMask cameraInitialCullingMask;
    bool isLoadingScene = false;
};
