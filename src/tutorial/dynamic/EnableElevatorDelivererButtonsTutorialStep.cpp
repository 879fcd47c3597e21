#include "production/areas/BaseWorkArea.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"

using namespace Stage;

/// Keeps a new player's eye on the platform: the level buttons of the elevator and the deliverers stay away until
/// some area has reached level 10.
class EnableElevatorDelivererButtonsTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr int TARGET_WORK_AREA_LEVEL = 10;

    TutorialStepId StepId() const override { return TutorialStepId::EnableElevatorDelivererButtons; }
    void OnSkipInSpaceCenter() override { targetLevel = 1; }

    void OnStartInSpaceCenter() override {
        if (RocketsLaunched() > 0) {
            End();
            return;
        }
        SetButtonsShown(false);
        listen.Once(Session().OnRocketLaunched, [this] { End(); });
        listen.On(Mission().OnWorkAreaUpgraded, [this](const BaseWorkArea& area, int) {
            if (area.Level() >= targetLevel) {
                End();
            }
        });
    }

    void OnLeave() override {
        if (RocketsLaunched() == 0) {
            SetButtonsShown(true);
        }
    }

    /// An area that is still for sale is left to the step that sells it.
    static void SetButtonsShown(bool isShown) {
        for (const auto& [area, element] : HangarScreen().AreaUiDictionary()) {
            if (area->Workstation() != Workstation::Platform && !area->IsLocked()) {
                element->SetActive(isShown);
                element->UpgradeButton()->SetActive(isShown);
            }
        }
    }

    int targetLevel = TARGET_WORK_AREA_LEVEL;
};

ENGINE_REGISTER(EnableElevatorDelivererButtonsTutorialStep);
