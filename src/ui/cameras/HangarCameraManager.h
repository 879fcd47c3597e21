#pragma once

#include "ui/cameras/CameraDrag.h"

class LaunchController;

/// Moves its camera once on a tall screen.
class AspectRatioCameraOffset final : public Engine::Component {
public:
    bool IsUltraWide() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    float triggerAspect = 1.8f;
    Engine::Vec3 camPosOffset{0};
};

/// The hangar's drag. A tall screen shows more of the tower, so there it narrows each mission's safe area.
class HangarCameraDrag final : public CameraDrag {
public:
    void AdaptToAspectRatio();

private:
    void OnStart() override;
};

/// The root of the hangar's camera, through which features reach it.
class HangarCameraManager final : public Engine::Component {
public:
    /// The camera of the hangar on screen, or null.
    static Engine::Ref<HangarCameraManager> Current();

    Engine::Ref<Engine::Camera> Camera() const { return camera; }
    Engine::Ref<HangarCameraDrag> CameraDrag() const { return cameraDrag; }
    Engine::Ref<::AspectRatioCameraOffset> AspectRatioCameraOffset() const { return aspectRatioCameraOffset; }
    Engine::Ref<::LaunchController> LaunchController() const { return launchController; }

    /// While false, the hangar is neither drawn nor dragged; for screens that cover it.
    bool RocketUICameraEnabled() const;
    void SetRocketUICameraEnabled(bool enabled);
    /// Undoes what a launch did to the camera.
    void ResetInitialPosition();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<HangarCameraDrag> cameraDrag;
    Engine::Ref<::AspectRatioCameraOffset> aspectRatioCameraOffset;
    Engine::Ref<::LaunchController> launchController;
    Engine::LayerMask cameraInitialCullingMask;
};
