#include "ui/cameras/HangarCameraManager.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/LiveList.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "missions/MissionBuilder.h"
#include "missions/MissionManager.h"
#include "missions/launch/LaunchController.h"
#include "missions/screens/RocketUI.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/world/WorldAnchor.h"
#include "ui/world/WorldInteractableActor.h"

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
/// World units within which a camera counts as still resting where it was put: far less than any drag.
constexpr float AtRest = 0.1f;
/// Screen pixels between the heights that the camera weighs as it settles.
constexpr float SettleStep = 2;
/// Below this opacity an element that gives way to the HUD counts as gone.
constexpr float FaintestShown = 0.02f;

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
    // joins once the rocket is ready: the mission then frames what the moment needs.
    if (shownFromBelow && shownFromBelow->bounds == Bounds() &&
        std::abs(Object().LocalPosition().y - shownFromBelow->height) < AtRest) {
        if (const auto session = SpaceCenterSession::Current(); shownFromBelow->isWork && session) {
            session->Mission()->FrameWork(false, shownFromBelow->priority);
        } else {
            ShowFromBelow(shownFromBelow->point, shownFromBelow->ground, shownFromBelow->needs, false,
                          shownFromBelow->priority);
        }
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

void HangarCameraDrag::ShowFromBelow(Engine::Vec3 point, std::optional<Engine::Vec3> ground,
                                     std::vector<Engine::Ref<Engine::SceneObject>> needs, bool isWork,
                                     FramingPriority priority) {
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
    const float height = Object().LocalPosition().y;
    SetPosition(Object().LocalPosition() + Engine::Vec3(0, SettledHeight(height + rise, needs, priority) - height, 0));
    shownFromBelow = {point, ground, std::move(needs), isWork, priority, Object().LocalPosition().y, Bounds()};
}

void HangarCameraDrag::BringIntoView(Engine::Vec3 point, const Engine::Ref<Engine::SceneObject>& need) {
    const PersistentUI* const hud = Hud();
    if (!hud || !Bounds() || !IsActiveAndEnabled()) {
        return;
    }
    const Engine::Vec2 band = ClearBand(*hud);
    const float rise = std::max(0.0f, RiseToSee(point, band.y)) + std::min(0.0f, RiseToSee(point, band.x));
    const float height = Object().LocalPosition().y;
    const float settled =
        SettledHeight(Bounds()->SafeArea().Clamp({0, height + rise, 0}).y, std::span(&need, need ? 1 : 0));
    if (std::abs(settled - height) >= AtEnd) {
        AnimateToPosition(Object().LocalPosition() + Engine::Vec3(0, settled - height, 0));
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

/// A thing of the hangar that takes a touch, as the camera would see it after rising some way: whole in the open,
/// wholly out of view, or neither.
class HangarCameraDrag::Spot {
public:
    enum class Seen { Open, Gone, Partly };

    Spot(Engine::Ref<Engine::SceneObject> object, const Engine::Camera& camera, Engine::Vec3 point)
        : object(std::move(object)), point(point), camera(camera) {}

    virtual ~Spot() = default;
    virtual Seen After(float rise, const PersistentUI& hud) const = 0;

    const Engine::Ref<Engine::SceneObject> object;

protected:
    /// Where the camera would see the point after rising that far.
    Engine::Vec2 PointAfter(float rise) const {
        return Engine::Vec2(camera.WorldToScreenPoint(point - Engine::Vec3(0, rise, 0)));
    }

    /// Whether the area lies well between the tab bar, while it shows, and the header with the launch button below it.
    static bool IsInTheOpen(const Engine::Rect& area, const PersistentUI& hud) {
        const float margin = HangarCameraDrag::OpenMargin * Engine::Canvas::ScaleFactor();
        float top = hud.Header()->ScreenRect().min.y;
        if (const auto launch = hud.LaunchButtonReach();
            launch && area.max.x + margin > launch->min.x && area.min.x - margin < launch->max.x) {
            top = std::min(top, launch->min.y);
        }
        const float bottom = hud.CommandTableUI()->IsActiveInHierarchy() ? hud.Footer()->ScreenRect().max.y : 0;
        return area.min.y >= bottom + margin && area.max.y <= top - margin;
    }

    const Engine::Vec3 point;
    const Engine::Camera& camera;
};

namespace {

/// A thing of the world itself, which the HUD covers as it scrolls under it.
class ColliderSpot final : public HangarCameraDrag::Spot {
public:
    ColliderSpot(Engine::Ref<Engine::SceneObject> object, const Engine::Camera& camera, const Engine::Bounds& bounds)
        : Spot(std::move(object), camera, bounds.Center()),
          size(glm::abs(Engine::Vec2(camera.WorldToScreenPoint({Engine::Vec2(bounds.max), bounds.Center().z}) -
                                     camera.WorldToScreenPoint({Engine::Vec2(bounds.min), bounds.Center().z})))) {}

    Seen After(float rise, const PersistentUI& hud) const override {
        const Engine::Vec2 centre = PointAfter(rise);
        const Engine::Rect area{centre - size / 2.0f, centre + size / 2.0f};
        if (area.max.y <= 0 || area.min.y >= static_cast<float>(Engine::Screen::Height())) {
            return Seen::Gone;
        }
        return IsInTheOpen(area, hud) ? Seen::Open : Seen::Partly;
    }

private:
    Engine::Vec2 size;
};

/// A button of the hangar's screen over a point of the world, which gives way to the HUD: the element that follows
/// the point, or a button on it.
class AnchoredSpot final : public HangarCameraDrag::Spot {
public:
    AnchoredSpot(const WorldAnchor& anchor, const Engine::Camera& camera, Engine::Ref<Engine::SceneObject> part)
        : Spot(part, camera, anchor.DynamicPivotPosition()), anchor(anchor) {
        const Engine::Rect whole = anchor.Get<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect own = part->Get<Engine::RectTransform>()->ScreenRect();
        inset = {own.min - whole.min, own.max - whole.min};
    }

    Seen After(float rise, const PersistentUI& hud) const override {
        const auto seen = anchor.SeenWithPivotAt(PointAfter(rise));
        if (!seen || seen->second < FaintestShown) {
            return Seen::Gone;
        }
        const Engine::Rect area{seen->first.min + inset.min, seen->first.min + inset.max};
        return seen->second >= 1 && IsInTheOpen(area, hud) ? Seen::Open : Seen::Partly;
    }

private:
    const WorldAnchor& anchor;
    /// Where the part lies on the element.
    Engine::Rect inset;
};

} // namespace

std::vector<std::unique_ptr<HangarCameraDrag::Spot>> HangarCameraDrag::Spots() const {
    std::vector<std::unique_ptr<Spot>> spots;
    const auto session = SpaceCenterSession::Current();
    const auto mission = session ? session->Mission() : nullptr;
    if (!mission || !mission->MissionBuilder() || !mission->RocketUI()) {
        return spots;
    }
    // The level's own, and the visitors that come to it, such as the crane with its gift.
    const Engine::SceneObject& level = mission->MissionBuilder()->Object();
    Engine::Live<Engine::Collider>().ForEach([&](Engine::Collider& collider) {
        const auto handler = collider.GetInParents<Engine::PointerHandler>();
        if (collider.IsEnabled() && handler && handler->AcceptsTouches() &&
            (collider.Object().IsInside(level) || collider.GetInParents<WorldInteractableActorInstance>())) {
            spots.push_back(std::make_unique<ColliderSpot>(handler.As<Engine::Component>()->Object(), *Camera(),
                                                           collider.WorldBounds()));
        }
    });
    // A button that floats over the world, or the buttons of a card that does, such as the payload's prices.
    for (const auto& anchor : mission->RocketUI()->GetAllInChildren<WorldAnchor>()) {
        const auto own = anchor->Get<Engine::Button>();
        for (const auto& button : own ? std::vector{own} : anchor->GetAllInChildren<Engine::Button>()) {
            if (button->IsActiveAndEnabled() && button->Interactable()) {
                spots.push_back(std::make_unique<AnchoredSpot>(*anchor, *Camera(), button->Object()));
            }
        }
    }
    return spots;
}

float HangarCameraDrag::SettledHeight(float preferred, std::span<const Engine::Ref<Engine::SceneObject>> needs,
                                      FramingPriority priority) const {
    const PersistentUI* const hud = Hud();
    const auto spots = Spots();
    const auto isNeeded = [&](const std::unique_ptr<Spot>& spot) {
        return std::ranges::find(needs, spot->object) != needs.end();
    };
    // Without a need on the screen, such as the ground's buttons before they show, the framing asked for stands.
    if (!hud || !Bounds() || std::ranges::none_of(spots, isNeeded)) {
        return preferred;
    }
    const CameraBounds& rest = Bounds()->SafeArea();
    const float now = Object().LocalPosition().y;
    const float step = std::max(WorldHeightOf(SettleStep / static_cast<float>(Engine::Screen::Height())), AtEnd);
    // What the moment needs and that nothing shows in part, in the order of the priority, then staying near where it
    // was asked to be: the heights are weighed outwards from there.
    using Cost = std::pair<int, int>;
    std::optional<std::pair<Cost, float>> best;
    const float span = rest.Max().y - rest.Min().y;
    for (int index = 0; static_cast<float>(index / 2) * step <= span + step; ++index) {
        const float at = preferred + static_cast<float>((index + 1) / 2) * step * (index % 2 == 0 ? 1.0f : -1.0f);
        if (at < rest.Min().y - AtEnd || at > rest.Max().y + AtEnd) {
            continue;
        }
        int missing = 0;
        int partly = 0;
        for (const auto& spot : spots) {
            const Spot::Seen seen = spot->After(at - now, *hud);
            missing += seen != Spot::Seen::Open && isNeeded(spot) ? 1 : 0;
            partly += seen == Spot::Seen::Partly ? 1 : 0;
        }
        const Cost cost = priority == FramingPriority::Needs ? Cost{missing, partly} : Cost{partly, missing};
        if (!best || cost < best->first) {
            best = {cost, at};
        }
        if (best->first == Cost{0, 0}) {
            break;
        }
    }
    return best ? best->second : preferred;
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
