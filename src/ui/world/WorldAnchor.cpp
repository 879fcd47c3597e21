#include "ui/world/WorldAnchor.h"

#include "app/GameSession.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/SingletonComponent.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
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
/// In design units, from the top of the safe area to the foot of the rocket's bar, where no HUD is there to measure;
/// and the most over which an element fades out as it passes under the HUD.
constexpr float HeaderHeight = 290;
constexpr float HeaderFadeDistance = 60;
/// In screen pixels: how much further from the HUD than the framing's margin an element gives way, so that rounding
/// never leaves one that rests at the edge short of the open.
constexpr float EdgeTolerance = 0.5f;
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
        point = GiveWayToHud(point);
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

Engine::Vec2 WorldAnchor::GiveWayToHud(Engine::Vec2 point) {
    const auto [shown, alpha] = GivingWayToHud(point);
    group->SetAlpha(alpha);
    group->SetTouchable(group->Alpha() > 0);
    return shown;
}

std::pair<Engine::Vec2, float> WorldAnchor::GivingWayToHud(Engine::Vec2 point) const {
    // The parent's scale, since a button shrinks under the finger.
    const float scale = Object().Parent()->WorldScale().y;
    const Engine::Rect local = rect->LocalRect();
    float foot = Engine::Screen::SafeArea().max.y - HeaderHeight * scale;
    float floor = -std::numeric_limits<float>::infinity();
    if (const auto session = GameSession::Current(); const auto hud = session ? session->PersistentUI() : nullptr) {
        // It gives way where the hangar's framing no longer counts it in the open, so that one whole on the screen is
        // clear of the header's bars, and one that the framing moves out of the open is on its way out of view.
        const float clearance = HangarCameraDrag::OpenMargin * Engine::Canvas::ScaleFactor() + EdgeTolerance;
        foot = hud->Header()->ScreenRect().min.y - clearance;
        // While the rocket waits, the launch button hangs below the header.
        if (const auto launch = hud->LaunchButtonReach();
            launch && point.x + local.max.x * scale > launch->min.x && point.x + local.min.x * scale < launch->max.x) {
            foot = std::min(foot, launch->min.y - clearance);
        }
        // The tab bar's room is kept while the tab bar is hidden, and then the hangar shows there.
        if (hud->CommandTableUI()->IsActiveInHierarchy()) {
            floor = hud->Footer()->ScreenRect().max.y + clearance;
        }
    }
    // How far, in design units, the element has gone under the header and under the tab bar.
    const float above = (point.y - foot) / scale + local.max.y;
    const float below = (floor - point.y) / scale - local.min.y;
    const float slide = std::clamp(above, 0.0f, headerSlide);
    // What lies under the HUD could not be tapped, so it is gone before its middle gets there.
    const float fadeDistance = std::min(HeaderFadeDistance, local.Height() / 2);
    return {{point.x, point.y - slide * scale},
            std::clamp(1 - std::max(above - slide, below) / fadeDistance, 0.0f, 1.0f)};
}

std::optional<std::pair<Engine::Rect, float>> WorldAnchor::SeenWithPivotAt(Engine::Vec2 point) const {
    if (!rect) {
        return std::nullopt;
    }
    float alpha = 1;
    if (group) {
        std::tie(point, alpha) = GivingWayToHud(point);
    }
    if (IsOutOfBounds(point)) {
        return std::nullopt;
    }
    const Engine::Vec2 scale(Object().WorldScale());
    return std::pair{Engine::Rect{point + rect->LocalRect().min * scale, point + rect->LocalRect().max * scale}, alpha};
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
