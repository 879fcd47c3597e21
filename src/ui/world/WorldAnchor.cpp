#include "ui/world/WorldAnchor.h"

#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/SingletonComponent.h"
#include "ui/cameras/HangarCameraManager.h"

ENGINE_REGISTER(WorldAnchor);

/// Gives all anchors one tick, after everything else in the frame has moved.
class WorldAnchorManager final : public SingletonComponent<WorldAnchorManager> {
public:
    Engine::Event<> OnLateUpdate;

private:
    void LateTick() override { OnLateUpdate.Raise(); }
};

namespace {

constexpr Engine::Vec3 ParkingPlace{-1000, -1000, 0};

} // namespace

void WorldAnchor::Describe(Engine::Fields& fields) {
    fields.Optional("pivot", pivot);
    fields.Optional("offset", offset);
    fields.Optional("verticalCull", verticalCull);
    fields.Optional("horizontalCull", horizontalCull);
    fields.Optional("isDynamicPivot", isDynamicPivot);
}

void WorldAnchor::Setup() {
    rect = Get<Engine::RectTransform>();
    if (const auto hangarCamera = HangarCameraManager::Current(); hangarCamera && !camera) {
        camera = hangarCamera->Camera();
    }
    if (pivot) {
        staticPivotPosition = DynamicPivotPosition();
    }
}

void WorldAnchor::OnActivate() {
    Setup();
    manager = WorldAnchorManager::Instance();
    manager->OnLateUpdate.Add(this, &WorldAnchor::FollowPivot);
}

void WorldAnchor::OnDeactivate() {
    if (manager) {
        manager->OnLateUpdate.RemoveAll(this);
    }
}

void WorldAnchor::SetIsDynamicPivot(bool dynamic) {
    if (pivot) {
        staticPivotPosition = DynamicPivotPosition();
    }
    isDynamicPivot = dynamic;
}

void WorldAnchor::SetPivot(Engine::Ref<Engine::SceneObject> newPivot) {
    if (!newPivot) {
        Engine::Log::Warning("{} has no pivot, destroying ", Object().Name());
        Object().Destroy();
        return;
    }
    pivot = newPivot;
    staticPivotPosition = DynamicPivotPosition();
}

void WorldAnchor::RemovePivot() {
    pivot = nullptr;
    Object().Destroy();
}

void WorldAnchor::FollowPivot() {
    if (!pivot && !Object().IsDoomed()) {
        Engine::Log::Error("{} has no pivot!", Object().Name());
    }
    if (!pivot || !camera || !rect) {
        return;
    }
    const Engine::Vec2 point(camera->WorldToScreenPoint(isDynamicPivot ? DynamicPivotPosition() : staticPivotPosition));
    const bool isOutOfBounds = IsOutOfBounds(point);
    Object().SetPosition(isOutOfBounds ? ParkingPlace : Engine::Vec3(point, 0));
    if (std::exchange(wasOutOfBounds, isOutOfBounds) != isOutOfBounds) {
        OnOutOfScreenBounds.Raise(isOutOfBounds);
    }
}

bool WorldAnchor::IsOutOfBounds(Engine::Vec2 point) const {
    const Engine::Vec2 scale(Object().WorldScale());
    const Engine::Vec2 screen(Engine::Screen::Size());
    const Engine::Vec2 min = point + rect->LocalRect().min * scale;
    const Engine::Vec2 max = point + rect->LocalRect().max * scale;
    return (verticalCull && (min.y > screen.y || max.y < 0)) || (horizontalCull && (min.x > screen.x || max.x < 0));
}
