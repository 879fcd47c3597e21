#include "ui/adaptation/KeepInsideSafeArea.h"

#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

ENGINE_REGISTER(KeepInsideSafeArea);
ENGINE_REGISTER(LayoutGroupContentTopSafeAreaAdjustment);

void KeepInsideSafeArea::Describe(Engine::Fields& fields) {
    fields.Optional("uiCamera", uiCamera);
    fields.Optional("target", target);
    fields.Optional("settings", settings);
}

void KeepInsideSafeArea::OnCreate() {
    CheckCamera();
    if (!target) {
        target = Get<Engine::RectTransform>();
    }
    offsetY = 0;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    movedDirection = ChooseDirection();
    if (movedDirection == SafeAreaMoveDirection::Downwards) {
        MoveBy(safe.max.y - static_cast<float>(Engine::Screen::Height()));
    } else if (movedDirection == SafeAreaMoveDirection::Upwards) {
        MoveBy(safe.min.y);
    }
}

void KeepInsideSafeArea::CheckCamera() {
    // A camera's canvas is known only once its camera is there, which may be after the template was read.
    const Engine::Canvas* canvas = Engine::Canvas::RootOf(Object());
    const bool isOverlay = !canvas || canvas->Mode() == Engine::CanvasMode::Overlay;
    if (uiCamera && isOverlay) {
        uiCamera = nullptr;
        Engine::Log::Error("UICamera field is only valid for canvas that are not ScreenSpaceOverlay");
    } else if (!uiCamera && !isOverlay) {
        uiCamera = canvas->GetCamera();
    }
}

SafeAreaMoveDirection KeepInsideSafeArea::ChooseDirection() const {
    using enum SafeAreaMoveDirection;
    if (settings != SafeAreaSettings::Default) {
        return settings == SafeAreaSettings::MoveUpwards ? Upwards : Downwards;
    }
    // On an overlay a world unit is a screen pixel.
    corners = target->WorldCorners();
    if (WorldSpace()) {
        std::ranges::transform(corners, corners.begin(),
                               [this](Engine::Vec3 corner) { return uiCamera->WorldToScreenPoint(corner); });
    }
    // High up the tower a camera's projection is a few hundredths of a pixel off, which must not decide for an element
    // that only touches the edge; less than half a pixel covers nothing anyway.
    constexpr float Rounding = 0.5f;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    if (corners[2].y - safe.max.y > Rounding) {
        return Downwards;
    }
    return safe.min.y - corners[0].y > Rounding ? Upwards : None;
}

void KeepInsideSafeArea::MoveBy(float pixels) {
    offsetY = pixels;
    float pixelHeight = 1;
    if (WorldSpace()) {
        // So many world units make a screen pixel where the element stands.
        const Engine::Vec3 point = uiCamera->WorldToScreenPoint(target->Object().Position());
        pixelHeight = glm::distance(uiCamera->ScreenToWorldPoint(point),
                                    uiCamera->ScreenToWorldPoint(point + Engine::Vec3(0, 1, 0)));
    }
    target->Object().Translate({0, pixels * pixelHeight, 0});
}

void LayoutGroupContentTopSafeAreaAdjustment::Describe(Engine::Fields& fields) {
    fields("keepInsideSafeArea", keepInsideSafeArea);
    fields("layoutGroup", layoutGroup);
}

void LayoutGroupContentTopSafeAreaAdjustment::OnStart() {
    if (keepInsideSafeArea->MovedDirection() == SafeAreaMoveDirection::Downwards) {
        // The padding is in the canvas's units, and the move in screen pixels.
        Engine::Margins padding = layoutGroup->Padding();
        padding.top -= std::round(keepInsideSafeArea->OffsetY() / Engine::Canvas::ScaleFactor());
        layoutGroup->SetPadding(padding);
    }
}
