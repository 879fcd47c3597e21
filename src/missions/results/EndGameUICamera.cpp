/*
 * Copies the position and field of view of the camera in use, and hides or shows its own picture
 * through the culling mask.
 */
#include "missions/results/EndGameUICamera.h"

#include "app/GameSession.h"
#include "engine/render/Camera.h"
#include "ui/cameras/HangarCameraManager.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(EndGameUICamera);

void EndGameUICamera::OnCreate() {
    camera = Get<Engine::Camera>();
    // Saved before any switching, because switching off overwrites the mask with an empty one.
    cameraInitialCullingMask = camera->CullingMask();
}

void EndGameUICamera::Setup() {
    const auto map = GameSession::Current()->UniverseMap();
    const auto source = map->IsOpen() ? map->Camera() : HangarCameraManager::Current()->Camera();
    Object().SetPosition(source->Object().Position());
    camera->SetFieldOfView(source->FieldOfView());
    camera->SetEnabled(true);
}

bool EndGameUICamera::EndGameCameraEnabled() const {
    return camera && camera->IsEnabled();
}

void EndGameUICamera::SetEndGameCameraEnabled(bool enabled) {
    if (camera) {
        // Only the mask changes; the camera's own enabled flag stays as it was.
        camera->SetCullingMask(enabled ? cameraInitialCullingMask : Engine::LayerMask{});
    }
}
