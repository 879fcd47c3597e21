#include "ui/cameras/HangarCameraManager.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "missions/MissionManager.h"
#include "missions/launch/LaunchController.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(AspectRatioCameraOffset);
ENGINE_REGISTER(HangarCameraDrag);
ENGINE_REGISTER(HangarCameraManager);

namespace {

/// How far below the header a point that the camera is asked to show comes to rest: a work area's button and its badge
/// stand above its pivot, in design pixels.
constexpr float HeaderClearance = 150;
/// How far above the tab bar a point that the camera keeps in view comes to rest, in design pixels: a work area's
/// button stands around its pivot, and its locked look reaches 56 below it.
constexpr float FooterClearance = 70;
/// World units within which a camera counts as resting at an end of its safe area.
constexpr float AtEnd = 0.01f;

PersistentUI* Hud() {
    const auto session = GameSession::Current();
    return session ? session->PersistentUI().Get() : nullptr;
}

/// The screen height down to which the HUD covers the hangar from the top: the header, and the launch button below it
/// while the rocket waits for it.
float TopCoverEdge(const PersistentUI& hud) {
    const float header = hud.Header()->ScreenRect().min.y;
    const auto launch = hud.LaunchButtonArea();
    return launch ? std::min(header, launch->min.y) : header;
}

/// The shares of the screen's height between which the camera shows a work area's pivot: over the tab bar's room, which
/// is kept while the tab bar is hidden, and under the header and the launch button.
Engine::Vec2 ClearBand(const PersistentUI& hud) {
    const float height = static_cast<float>(Engine::Screen::Height());
    const float scale = Engine::Canvas::ScaleFactor();
    return {(hud.Footer()->ScreenRect().max.y + FooterClearance * scale) / height,
            (TopCoverEdge(hud) - HeaderClearance * scale) / height};
}

/// The share of the screen's height that the HUD covers beyond what it covers on a screen of the design's shape: below
/// (the tab bar's room, which is kept while the tab bar is hidden) and above (the header, and the launch button).
Engine::Vec2 HudCoverBeyondDesign(const PersistentUI& hud) {
    const float height = static_cast<float>(Engine::Screen::Height());
    const Engine::RectTransform& footer = *hud.Footer();
    return {footer.ScreenRect().max.y / height - footer.Height() / Engine::Canvas::DesignSize.y,
            1 - TopCoverEdge(hud) / height - hud.Header()->Height() / Engine::Canvas::DesignSize.y};
}

} // namespace

void AspectRatioCameraOffset::Describe(Engine::Fields& fields) {
    fields.Optional("triggerAspect", triggerAspect);
    fields.Optional("camPosOffset", camPosOffset);
}

bool AspectRatioCameraOffset::IsUltraWide() const {
    const Engine::Vec2 screen(Engine::Screen::Size());
    return screen.y / screen.x > triggerAspect;
}

bool AspectRatioCameraOffset::NarrowsSafeArea() const {
    const Engine::Vec2 screen(Engine::Screen::Size());
    const Engine::Vec2 design = Engine::Canvas::DesignSize;
    return std::max(screen.y / screen.x, design.y / design.x) > triggerAspect;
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

void HangarCameraDrag::FitToHud() {
    const PersistentUI* const hud = Hud();
    if (!Bounds() || !hud) {
        return;
    }
    const Engine::Vec2 cover = HudCoverBeyondDesign(*hud);
    const float bottom = WorldHeightOf(cover.x);
    const float top = WorldHeightOf(cover.y);
    if (Bounds() == fittedBounds && std::abs(bottom - Bounds()->BottomOutset()) < AtEnd &&
        std::abs(top - Bounds()->TopOutset()) < AtEnd) {
        return;
    }
    fittedBounds = Bounds();
    const CameraBounds before = Bounds()->SafeArea();
    Bounds()->SetOutsets(bottom, top);
    // A launch carries the camera away on the rocket, and brings it back by itself.
    if (const auto launch = Get<LaunchController>(); launch && launch->HoldsCamera()) {
        return;
    }
    // Until the camera moves, it keeps what it was asked to show out from under the HUD, which the launch button
    // joins once the rocket is ready.
    if (shownFromBelow && shownFromBelow->bounds == Bounds() &&
        std::abs(Object().LocalPosition().y - shownFromBelow->height) < AtEnd) {
        ShowFromBelow(shownFromBelow->point, shownFromBelow->ground);
    } else {
        KeepAtItsEnd(before);
    }
}

void HangarCameraDrag::KeepAtItsEnd(const CameraBounds& before) {
    const float height = Object().LocalPosition().y;
    if (std::abs(height - before.Min().y) < AtEnd) {
        MoveToBot();
    } else if (std::abs(height - before.Max().y) < AtEnd) {
        MoveToTop();
    }
}

void HangarCameraDrag::ShowFromBelow(Engine::Vec3 point, std::optional<Engine::Vec3> ground) {
    MoveToBot();
    const PersistentUI* const hud = Hud();
    if (!hud) {
        return;
    }
    const Engine::Vec2 band = ClearBand(*hud);
    float rise = std::max(0.0f, RiseToSee(point, band.y));
    if (ground) {
        rise = std::min(rise, std::max(0.0f, RiseToSee(*ground, band.x)));
    }
    if (rise > 0) {
        SetPosition(Object().LocalPosition() + Engine::Vec3(0, rise, 0));
    }
    shownFromBelow = {point, ground, Object().LocalPosition().y, Bounds()};
}

void HangarCameraDrag::BringIntoView(Engine::Vec3 point) {
    const PersistentUI* const hud = Hud();
    if (!hud || !Bounds() || !IsActiveAndEnabled()) {
        return;
    }
    const Engine::Vec2 band = ClearBand(*hud);
    const float rise = std::max(0.0f, RiseToSee(point, band.y)) + std::min(0.0f, RiseToSee(point, band.x));
    if (std::abs(rise) >= AtEnd) {
        AnimateToPosition(Object().LocalPosition() + Engine::Vec3(0, rise, 0));
    }
}

void HangarCameraDrag::GlideFrom(Engine::Vec3 start) {
    const Engine::Vec3 end = Object().LocalPosition();
    Object().SetLocalPosition(start);
    AnimateToPosition(end);
}

float HangarCameraDrag::WorldHeightOf(float screenShare) const {
    const float depth = std::abs(Bounds()->Z());
    return Camera()->ViewportToWorldPoint({0.5f, screenShare, depth}).y -
           Camera()->ViewportToWorldPoint({0.5f, 0, depth}).y;
}

float HangarCameraDrag::RiseToSee(Engine::Vec3 point, float screenShare) const {
    const Engine::Vec3 seen = Camera()->WorldToViewportPoint(point);
    return Camera()->ViewportToWorldPoint({0.5f, seen.y, seen.z}).y -
           Camera()->ViewportToWorldPoint({0.5f, screenShare, seen.z}).y;
}

void HangarCameraDrag::AdaptToAspectRatio() {
    constexpr Engine::Vec3 Inset{0, 2, 0};
    if (HangarCameraManager::Current()->AspectRatioCameraOffset()->NarrowsSafeArea()) {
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

void HangarCameraManager::LateTick() {
    cameraDrag->FitToHud();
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
