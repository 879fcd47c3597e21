/*
 * Finds a floor that is for sale, blocks the launch button, and after a spoken line points the
 * hand at that floor's upgrade button until the floor is unlocked, or ends at once if there is no
 * such floor.
 */
#include "engine/ui/Button.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"

using namespace Stage;

/// Points at the floor that the first launch has added. The second rocket waits until it is bought.
class NewPlatformTutorialStep final : public SpaceCenterTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::NewPlatformTutorialStep; }
    void Describe(Engine::Fields& fields) override { fields("tutorialHand", tutorialHand); }

    void OnStartInSpaceCenter() override {
        Hide({HudPart::Multiplier});
        const auto& floors = Mission().EngineerWorkAreas();
        // Takes the first floor that is locked and is not the payload's. Of an unlocked floor, a
        // locked payload and a locked platform, it picks the third.
        const auto forSale =
            std::ranges::find_if(floors, [](const auto& floor) { return floor->IsLocked() && !floor->IsPayload(); });
        if (forSale == floors.end()) {
            End();
            return;
        }
        LaunchButton().SetInteractable(false);
        listen.Once((*forSale)->OnUnlock, [this] { End(); });
        // The floor's element is looked up now and captured, because forSale is a local iterator
        // and is gone by the time the speech ends.
        Say("Main/tutorial_new_platform_01", [this, lockedUI = HangarScreen().ElementOf(**forSale)] {
            tutorialHand->PointAt(*lockedUI->UpgradeButton());
            FreeCompanion();
        });
    }

    // Also covers a step that is left before the purchase, which would otherwise keep the launch
    // button blocked.
    void OnLeave() override { LaunchButton().SetInteractable(true); }

    Engine::Ref<TutorialHand> tutorialHand;
};

ENGINE_REGISTER(NewPlatformTutorialStep);
