/*
 * Handles the launch button and reports the screen space it takes. Area gives a steady rectangle
 * that leaves out the button's own animation, and Reach widens it to what is drawn at the moment.
 * A click hides the HUD and work area first and then completes the current state's progress.
 */
#include "missions/screens/LaunchRocketUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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

std::optional<Engine::Rect> LaunchRocketUI::Area() const {
    // A hidden button takes no space, and Reach passes the empty result on.
    if (!IsActiveInHierarchy()) {
        return std::nullopt;
    }
    // Its own scale is the animation's; the pivot stays where the layout put it.
    const Engine::Rect local = Get<Engine::RectTransform>()->LocalRect();
    const Engine::Vec2 scale(Object().Parent()->WorldScale());
    const Engine::Vec2 pivot(Object().Position());
    // With a pivot at x 400, a parent scale of 0.5 and local edges at -100 and 100, the area runs
    // from 350 to 450.
    return Engine::Rect{pivot + local.min * scale, pivot + local.max * scale};
}

std::optional<Engine::Rect> LaunchRocketUI::Reach() const {
    const auto area = Area();
    if (!area) {
        return std::nullopt;
    }
    const Engine::Rect drawn = RocketLaunchButton()->Get<Engine::RectTransform>()->ScreenRect();
    // The union never gets smaller than the area, even while the button is still growing in.
    return Engine::Rect{glm::min(area->min, drawn.min), glm::max(area->max, drawn.max)};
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
    // Comes last, so that whatever the next state starts finds the screen already cleared.
    mission->CurrentState()->CompleteProgress();
}
