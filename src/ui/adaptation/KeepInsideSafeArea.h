#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class LayoutGroup;
class RectTransform;
} // namespace Engine

enum class SafeAreaSettings { Default, MoveUpwards, MoveDownwards };
enum class SafeAreaMoveDirection { None, Upwards, Downwards };

inline Engine::EnumTable<SafeAreaSettings> NamesOf(SafeAreaSettings) {
    using enum SafeAreaSettings;
    return {{Default, "Default"}, {MoveUpwards, "MoveUpwards"}, {MoveDownwards, "MoveDownwards"}};
}

/// Moves one element out from under a notch or a rounded corner, once. By default it moves only if it is covered.
class KeepInsideSafeArea final : public Engine::Component {
public:
    /// In screen pixels; negative is down.
    float OffsetY() const { return offsetY; }
    SafeAreaMoveDirection MovedDirection() const { return movedDirection; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    SafeAreaMoveDirection ChooseDirection() const;

    Engine::Ref<Engine::RectTransform> target;
    SafeAreaSettings settings = SafeAreaSettings::Default;

    float offsetY = 0;
    SafeAreaMoveDirection movedDirection = SafeAreaMoveDirection::None;
};

/// Pads the top of a layout by as much as an element above it was moved down.
class LayoutGroupContentTopSafeAreaAdjustment final : public Engine::Component {
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    Engine::Ref<KeepInsideSafeArea> keepInsideSafeArea;
    Engine::Ref<Engine::LayoutGroup> layoutGroup;
};
