#include "ui/world/WorldAnchor.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/SingletonComponent.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/world/ClearSpot.h"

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
/// In design units, from the top of the safe area to the foot of the rocket's bar.
constexpr float HeaderHeight = 290;
constexpr float HeaderFadeDistance = 60;
/// In screen pixels and seconds.
constexpr float StillWithin = 0.5f;
constexpr double ClearPlaceLasts = 0.25;

} // namespace

void WorldAnchor::Describe(Engine::Fields& fields) {
    fields.Optional("pivot", pivot);
    fields.Optional("offset", offset);
    fields.Optional("verticalCull", verticalCull);
    fields.Optional("horizontalCull", horizontalCull);
    fields.Optional("isDynamicPivot", isDynamicPivot);
    fields.Optional("headerSlide", headerSlide);
    fields.Optional("keepClear", keepClear);
}

void WorldAnchor::Setup() {
    rect = Get<Engine::RectTransform>();
    group = Get<Engine::CanvasGroup>();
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
    Engine::Vec2 point(camera->WorldToScreenPoint(isDynamicPivot ? DynamicPivotPosition() : staticPivotPosition));
    if (group) {
        point = GiveWayToHeader(point);
    }
    if (group && keepClear) {
        point = KeepClearOfButtons(point);
    }
    const bool isOutOfBounds = IsOutOfBounds(point);
    Object().SetPosition(isOutOfBounds ? ParkingPlace : Engine::Vec3(point, 0));
    if (std::exchange(wasOutOfBounds, isOutOfBounds) != isOutOfBounds) {
        OnOutOfScreenBounds.Raise(isOutOfBounds);
    }
}

Engine::Vec2 WorldAnchor::GiveWayToHeader(Engine::Vec2 point) {
    // The parent's scale, since a button shrinks under the finger.
    const float scale = Object().Parent()->WorldScale().y;
    const float overlap = (point.y - Engine::Screen::SafeArea().max.y) / scale + rect->LocalRect().max.y + HeaderHeight;
    const float slide = std::clamp(overlap, 0.0f, headerSlide);
    group->SetAlpha(1 - (overlap - slide) / HeaderFadeDistance);
    group->SetTouchable(group->Alpha() > 0);
    return {point.x, point.y - slide * scale};
}

Engine::Vec2 WorldAnchor::KeepClearOfButtons(Engine::Vec2 point) {
    const Engine::Vec2 scale(Object().WorldScale());
    const Engine::Rect box{point + rect->LocalRect().min * scale, point + rect->LocalRect().max * scale};
    // Looking over the screen costs more than the rest of the frame's anchors, so a place found holds for a moment
    // while the element stands still.
    const bool isStill = glm::all(glm::lessThan(glm::abs(point - clearOf.point), Engine::Vec2(StillWithin)));
    if (!isStill || Engine::Time::Now() >= clearOf.takenAt + ClearPlaceLasts) {
        const std::vector<Engine::Rect> buttons = ClearSpot::ButtonAreas();
        clearOf = {point, Engine::Time::Now(),
                   ClearSpot::NearestClearX(box, buttons, 0, static_cast<float>(Engine::Screen::Width()))};
    }
    const auto x = clearOf.x;
    if (!x) {
        group->SetAlpha(0);
        group->SetTouchable(false);
        return point;
    }
    return {point.x + *x - box.Center().x, point.y};
}

bool WorldAnchor::IsOutOfBounds(Engine::Vec2 point) const {
    const Engine::Vec2 scale(Object().WorldScale());
    const Engine::Vec2 screen(Engine::Screen::Size());
    const Engine::Vec2 min = point + rect->LocalRect().min * scale;
    const Engine::Vec2 max = point + rect->LocalRect().max * scale;
    return (verticalCull && (min.y > screen.y || max.y < 0)) || (horizontalCull && (min.x > screen.x || max.x < 0));
}
