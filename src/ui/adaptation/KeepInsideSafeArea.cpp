#include "ui/adaptation/KeepInsideSafeArea.h"

#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

ENGINE_REGISTER(KeepInsideSafeArea);
ENGINE_REGISTER(LayoutGroupContentTopSafeAreaAdjustment);

void KeepInsideSafeArea::Describe(Engine::Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("settings", settings);
}

void KeepInsideSafeArea::OnCreate() {
    if (!target) {
        target = Get<Engine::RectTransform>();
    }
    const Engine::Rect safe = Engine::Screen::SafeArea();
    movedDirection = ChooseDirection();
    if (movedDirection == SafeAreaMoveDirection::Downwards) {
        offsetY = safe.max.y - static_cast<float>(Engine::Screen::Height());
    } else if (movedDirection == SafeAreaMoveDirection::Upwards) {
        offsetY = safe.min.y;
    }
    target->SetAnchoredPosition(target->AnchoredPosition() + Engine::Vec2(0, offsetY / Engine::Canvas::ScaleFactor()));
}

SafeAreaMoveDirection KeepInsideSafeArea::ChooseDirection() const {
    using enum SafeAreaMoveDirection;
    if (settings != SafeAreaSettings::Default) {
        return settings == SafeAreaSettings::MoveUpwards ? Upwards : Downwards;
    }
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const Engine::Rect element = target->ScreenRect();
    if (element.max.y > safe.max.y) {
        return Downwards;
    }
    return element.min.y < safe.min.y ? Upwards : None;
}

void LayoutGroupContentTopSafeAreaAdjustment::Describe(Engine::Fields& fields) {
    fields("keepInsideSafeArea", keepInsideSafeArea);
    fields("layoutGroup", layoutGroup);
}

void LayoutGroupContentTopSafeAreaAdjustment::OnStart() {
    if (keepInsideSafeArea->MovedDirection() == SafeAreaMoveDirection::Downwards) {
        Engine::Margins padding = layoutGroup->Padding();
        padding.top -= std::round(keepInsideSafeArea->OffsetY() / Engine::Canvas::ScaleFactor());
        layoutGroup->SetPadding(padding);
    }
}
