#include "ui/cameras/HangarCameraManager.h"

#include "app/SpaceCenterSession.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "missions/MissionManager.h"
#include "missions/launch/LaunchController.h"

ENGINE_REGISTER(AspectRatioCameraOffset);
ENGINE_REGISTER(HangarCameraDrag);
ENGINE_REGISTER(HangarCameraManager);

void AspectRatioCameraOffset::Describe(Engine::Fields& fields) {
    fields.Optional("triggerAspect", triggerAspect);
    fields.Optional("camPosOffset", camPosOffset);
}

bool AspectRatioCameraOffset::IsUltraWide() const {
    const Engine::Vec2 screen(Engine::Screen::Size());
    return screen.y / screen.x > triggerAspect;
}

void AspectRatioCameraOffset::OnCreate() {
    if (IsUltraWide()) {
        Object().SetLocalPosition(Object().LocalPosition() + camPosOffset);
    }
}

void HangarCameraDrag::OnStart() {
    SpaceCenterSession::Current()->Mission()->OnMissionStart.Add(this, &HangarCameraDrag::AdaptToAspectRatio);
    AdaptToAspectRatio();
}

void HangarCameraDrag::AdaptToAspectRatio() {
    constexpr Engine::Vec3 Inset{0, 2, 0};
    if (HangarCameraManager::Current()->AspectRatioCameraOffset()->IsUltraWide()) {
        Bounds()->SafeTop()->Translate(-Inset);
        Bounds()->SafeBottom()->Translate(Inset);
        Bounds()->RefreshBounds();
    }
}

Engine::Ref<HangarCameraManager> HangarCameraManager::Current() {
    const auto hangar = SpaceCenterSession::Current();
    return hangar ? hangar->CameraManager() : nullptr;
}

void HangarCameraManager::OnCreate() {
    camera = GetInChildren<Engine::Camera>(Engine::Search::IncludeInactive);
    cameraDrag = GetInChildren<HangarCameraDrag>(Engine::Search::IncludeInactive);
    aspectRatioCameraOffset = GetInChildren<::AspectRatioCameraOffset>();
    launchController = GetInChildren<::LaunchController>();
    cameraInitialCullingMask = camera->CullingMask();
}

bool HangarCameraManager::RocketUICameraEnabled() const {
    return camera->IsEnabled() && cameraDrag->IsEnabled();
}

void HangarCameraManager::SetRocketUICameraEnabled(bool enabled) {
    camera->SetCullingMask(enabled ? cameraInitialCullingMask : Engine::LayerMask{});
    cameraDrag->SetEnabled(enabled);
}

void HangarCameraManager::ResetInitialPosition() {
    launchController->Reset();
}
