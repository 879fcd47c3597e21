#pragma once

#include "engine/scene/Component.h"
#include "ui/cameras/ICameraMagnet.h"
#include "ui/world/INotifiableActor.h"

/// A place in the galaxy at which a magnetic camera comes to rest.
class RegionMagnet : public Engine::Component, public ICameraMagnet {
public:
    float Y() const final { return Object().Position().y; }
    float Z() const final { return Object().Position().z; }
};

/// One region of the galaxy, which knows whether the camera is resting on it.
class GalaxyRegion final : public RegionMagnet {
public:
    Engine::Event<GalaxyRegion&, bool> OnCameraOverRegionChange;

    int RegionId() const { return regionId; }
    Engine::Ref<Engine::SceneObject> UfoPivots() const { return ufoPivots; }
    bool CameraOverRegion() const { return cameraOverRegion; }

    void OnActive() override { SetCameraOverRegion(true); }
    void OnInactive() override { SetCameraOverRegion(false); }

private:
    void Describe(Engine::Fields& fields) override;
    void SetCameraOverRegion(bool isOver);

    int regionId = 0;
    Engine::Ref<Engine::SceneObject> ufoPivots;
    bool cameraOverRegion = false;
};

/// The place of an artifact, at which an edge indicator can point while it is off screen.
class ArtifactRegion final : public RegionMagnet, public INotifiableActor {
public:
    Engine::Ref<Engine::SceneObject> UiPivot() const { return uiPivot; }
    Engine::Ref<Engine::SceneObject> LowerPivot() const override { return lowerPivot; }
    Engine::Ref<Engine::SceneObject> ReferencePivot() const override { return referencePivot; }
    Engine::Ref<Engine::SceneObject> UpperPivot() const override { return nullptr; }
    bool IsNull() const override { return Object().IsDoomed(); }

    void OnActive() override {}
    void OnInactive() override {}

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> uiPivot;
    Engine::Ref<Engine::SceneObject> lowerPivot;
    Engine::Ref<Engine::SceneObject> referencePivot;
};
