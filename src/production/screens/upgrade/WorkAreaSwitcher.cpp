/*
 * Feeds the cyclic selection with the mission's unlocked areas, draws one dot per area and moves
 * the camera to each new target. Setup is called again for every area the panel is bound to. The
 * camera's last target is remembered until deactivation, when ReleaseCamera brings the view down
 * from it.
 */
#include "production/screens/upgrade/WorkAreaSwitcher.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/ui/Image.h"
#include "missions/MissionManager.h"
#include "missions/screens/RocketUI.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/ActiveHangar.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "ui/cameras/HangarCameraManager.h"

ENGINE_REGISTER(WorkAreaSwitcherIndicator);
ENGINE_REGISTER(WorkAreaSwitcher);

namespace {

constexpr float CameraSeconds = 0.3f;

/// Asked anew each time, because every mission builds its own areas.
std::vector<Engine::Ref<BaseWorkArea>> AvailableWorkAreas() {
    // A copy, so that dropping the locked areas leaves the mission's own list whole.
    auto areas = ActiveHangar::Mission()->AllWorkAreas();
    std::erase_if(areas, &BaseWorkArea::IsLocked);
    return areas;
}

} // namespace

void WorkAreaSwitcherIndicator::Describe(Engine::Fields& fields) {
    fields("enabledColor", enabledColor);
    fields("selectedColor", selectedColor);
    fields("disabledColor", disabledColor);
    fields("selectedScale", selectedScale);
}

// Disabled wins over selected: a locked area's dot takes the disabled colour and normal size even
// if it is the current one.
void WorkAreaSwitcherIndicator::Setup(bool isEnabled, bool isSelected) {
    const Engine::Color color = isSelected ? selectedColor : enabledColor;
    Get<Engine::Image>()->SetColor(isEnabled ? color : disabledColor);
    Object().SetLocalScale(isEnabled && isSelected ? selectedScale : Engine::Vec3(1));
}

void WorkAreaSwitcher::OnCreate() {
    CyclicSelectionUI::OnCreate();
    OnTargetChanged.Add(this, &WorkAreaSwitcher::MoveCameraToTarget);
}

void WorkAreaSwitcher::Setup(BaseWorkArea& current) {
    CyclicSelectionUI::Setup(AvailableWorkAreas, [area = Engine::Ref(&current)] { return area; });
    EvaluateIndicators(current);
    SetActive(GameSession::Current()->TotalRocketsLaunched() >= ROCKETS_TO_UNLOCK);
}

// Dots go by position in the full list, locked areas included, unlike the steps of the selection.
// With three areas, the second locked, and five dots, dots 0 and 2 are enabled, dot 1 is disabled,
// and dots 3 and 4 have no area and are disabled too.
void WorkAreaSwitcher::EvaluateIndicators(const BaseWorkArea& current) const {
    const auto& areas = ActiveHangar::Mission()->AllWorkAreas();
    // Inactive dots are included because Setup runs this before it decides whether the switcher is
    // shown.
    const auto indicators = GetAllInChildren<WorkAreaSwitcherIndicator>(Engine::Search::IncludeInactive);
    for (std::size_t index = 0; index < indicators.size(); ++index) {
        const BaseWorkArea* area = index < areas.size() ? areas[index].Get() : nullptr;
        indicators[index]->Setup(area && !area->IsLocked(), area == &current);
    }
}

void WorkAreaSwitcher::OnDeactivate() {
    CyclicSelectionUI::OnDeactivate();
    ReleaseCamera();
}

void WorkAreaSwitcher::MoveCameraToTarget(Engine::Ref<BaseWorkArea> workArea) {
    const Engine::Vec3 target = workArea->UiPivotAreaUpgrade()->Position();
    HangarCameraManager::Current()->CameraDrag()->AnimateToPosition(target, true, CameraSeconds);
    cameraTarget = workArea;
}

void WorkAreaSwitcher::ReleaseCamera() {
    // Emptied at once, so a second release does nothing. If the camera was never taken along,
    // there is no area here and the view stays where it is.
    const auto area = std::exchange(cameraTarget, nullptr);
    // The hangar, or the mission whose area it was, may be going down.
    const auto cameras = HangarCameraManager::Current();
    if (!area || !cameras) {
        return;
    }
    HangarCameraDrag& drag = *cameras->CameraDrag();
    // Read before ShowFromBelow, so that the glide starts from where the camera stood at closing.
    const Engine::Vec3 start = drag.Object().LocalPosition();
    // The area's button is there to be tapped again.
    std::vector<Engine::Ref<Engine::SceneObject>> needs;
    const auto mission = SpaceCenterSession::Current() ? SpaceCenterSession::Current()->Mission() : nullptr;
    const auto screen = mission ? mission->RocketUI() : nullptr;
    // The mission, its screen, the area's element or the button may each be absent. The list then
    // stays empty and the camera still comes down.
    if (const auto element = screen ? screen->ElementOf(*area) : nullptr; element && element->UpgradeButton()) {
        needs.emplace_back(element->UpgradeButton()->Object());
    }
    drag.ShowFromBelow(area->UiPivotAreaUpgrade()->Position(), std::nullopt, std::move(needs));
    drag.GlideFrom(start);
}
