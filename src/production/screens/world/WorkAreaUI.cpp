/*
 * Binds a screen element to its area, passes the area on to the upgrade button if there is one,
 * and removes the element with the area.
 */
#include "production/screens/world/WorkAreaUI.h"

#include "production/areas/BaseWorkArea.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"

ENGINE_REGISTER(WorkAreaUI);

void WorkAreaUI::Describe(Engine::Fields& fields) {
    fields.Optional("upgradeButton", upgradeButton);
}

void WorkAreaUI::Setup(BaseWorkArea& area) {
    workArea = area;
    if (upgradeButton) {
        upgradeButton->Setup(area);
    }
    area.OnWorkAreaDestroy.Add(this, [this] { Object().Destroy(); });
}
