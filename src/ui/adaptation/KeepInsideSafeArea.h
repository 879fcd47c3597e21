#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class Camera;
class LayoutGroup;
class RectTransform;
} // namespace Engine

enum class SafeAreaSettings { Default, MoveUpwards, MoveDownwards };
enum class SafeAreaMoveDirection { None, Upwards, Downwards };

inline Engine::EnumTable<SafeAreaSettings> NamesOf(SafeAreaSettings) {
    using enum SafeAreaSettings;
    return {{Default, "Default"}, {MoveUpwards, "MoveUpwards"}, {MoveDownwards, "MoveDownwards"}};
}

/// Moves one element out from under a notch or a rounded corner, once, when it is created. By default it moves only
/// if it is covered: down by what the top loses when its top is, else up by what the bottom loses when its bottom is.
/// On a canvas that a camera draws, that camera tells where the element is on the screen.
class KeepInsideSafeArea final : public Engine::Component {
public:
    /// In screen pixels; negative is down.
    float OffsetY() const { return offsetY; }
    SafeAreaMoveDirection MovedDirection() const { return movedDirection; }
    /// Null on an overlay canvas.
    Engine::Ref<Engine::Camera> UICamera() const { return uiCamera; }
    bool WorldSpace() const { return static_cast<bool>(uiCamera); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void CheckCamera();
    SafeAreaMoveDirection ChooseDirection() const;
    void MoveBy(float pixels);

    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::RectTransform> target;
    SafeAreaSettings settings = SafeAreaSettings::Default;

    float offsetY = 0;
    SafeAreaMoveDirection movedDirection = SafeAreaMoveDirection::None;
    /// Lower left, upper left, upper right, lower right; in screen pixels once measured.
    inline static std::array<Engine::Vec3, 4> corners{};
};

/// Pads the top of a layout by as much as an element above it was moved down.
class LayoutGroupContentTopSafeAreaAdjustment final : public Engine::Component {
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    Engine::Ref<KeepInsideSafeArea> keepInsideSafeArea;
    Engine::Ref<Engine::LayoutGroup> layoutGroup;
};
