#pragma once

#include "ui/widgets/CyclicSelectionUI.h"

class BaseWorkArea;

/// One dot of the switcher, standing for one work area.
class WorkAreaSwitcherIndicator final : public Engine::Component {
public:
    void Setup(bool isEnabled, bool isSelected);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Color enabledColor;
    Engine::Color selectedColor;
    Engine::Color disabledColor;
    Engine::Vec3 selectedScale{1};
};

/// Steps the upgrade panel through the hangar's unlocked areas, and takes the camera along. It stays hidden until
/// enough rockets have flown.
///
/// When the panel closes, a camera that it took along comes down as far as the last area shown allows, so that the
/// ground's buttons are not left under the tab bar.
class WorkAreaSwitcher final : public CyclicSelectionUI<Engine::Ref<BaseWorkArea>> {
public:
    static constexpr int ROCKETS_TO_UNLOCK = 2;

    void Setup(BaseWorkArea& current);

private:
    void OnCreate() override;
    void OnDeactivate() override;
    void EvaluateIndicators(const BaseWorkArea& current) const;
    void MoveCameraToTarget(Engine::Ref<BaseWorkArea> workArea);
    void ReleaseCamera();

    /// The area that the camera was last taken to, until it is let go of.
    Engine::Ref<BaseWorkArea> cameraTarget;
};
