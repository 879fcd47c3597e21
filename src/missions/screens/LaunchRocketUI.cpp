#include "missions/screens/LaunchRocketUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/ui/Button.h"
#include "missions/MissionManager.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "missions/screens/PayloadResourcesIndicatorUI.h"
#include "missions/screens/RocketUI.h"
#include "store/offers/OfferBadgeManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(LaunchRocketUI);

Engine::Ref<Engine::Button> LaunchRocketUI::RocketLaunchButton() const {
    return GetInChildren<Engine::Button>(Engine::Search::IncludeInactive);
}

void LaunchRocketUI::OnCreate() {
    RocketLaunchButton()->OnClick.Add(this, &LaunchRocketUI::OnClick);
}

void LaunchRocketUI::OnClick() {
    const auto hud = GameSession::Current()->PersistentUI();
    hud->ObjectiveManagerUI()->SetActive(false);
    hud->CommandTableUI()->SetActive(false);
    hud->OfferBadgeManager()->SetActive(false);

    const auto mission = SpaceCenterSession::Current()->Mission();
    mission->RocketUI()->SetWorkAreaActive(false);
    mission->RocketUI()->PayloadResourcesIndicatorUI()->SetActive(false);
    mission->CurrentState()->CompleteProgress();
}
