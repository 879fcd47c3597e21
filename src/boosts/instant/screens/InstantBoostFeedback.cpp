/*
 * Applies one visibility rule, kept in Refresh, whenever one of its inputs changes: the boost, the
 * launch or the open tab. OnCreate builds the HUD's part of the glow and subscribes to the events,
 * while FollowMission attaches the launch listeners to the hangar's current mission.
 */
#include "boosts/instant/screens/InstantBoostFeedback.h"

#include "app/GameSession.h"
#include "boosts/instant/InstantBoostManager.h"
#include "engine/ui/Image.h"
#include "missions/MissionManager.h"
#include "production/hangar/ActiveHangar.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(InstantBoostFeedback);

void InstantBoostFeedback::Describe(Engine::Fields& fields) {
    fields("laikaBoostUIGradientTemplate", laikaBoostUIGradientTemplate);
}

void InstantBoostFeedback::OnCreate() {
    const auto session = GameSession::Current();
    const auto commandTable = session->PersistentUI()->CommandTableUI();
    laikaBoostUIGradient = laikaBoostUIGradientTemplate.Instantiate(&commandTable->Object());
    // First among its siblings, it is drawn behind the tabs.
    laikaBoostUIGradient->Object().SetSiblingIndex(0);

    session->InstantBoostManager()->OnBoostStart.Add(this, &InstantBoostFeedback::Refresh);
    session->InstantBoostManager()->OnBoostExpire.Add(this, &InstantBoostFeedback::Refresh);
    session->OnSpaceCenterInitialized.Add(this, &InstantBoostFeedback::FollowMission);
    commandTable->OnTabSwitch.Add(this, [this](Engine::Ref<ICommandTableTab> tab) {
        // A null tab means that the centre has closed.
        isTabOpen = tab != nullptr;
        // A centre also reports its close when a reload takes it down, and then there is no boost to show.
        if (GameSession::Current()) {
            Refresh();
        }
    });
    // A boost may already be running by now, and its start event would not come again.
    Refresh();
}

// Runs each time a space centre is initialized. Old listeners are removed first, so that a mission
// met twice doesn't call back twice. The last call clears a launch flag that the previous mission
// may have left set.
void InstantBoostFeedback::FollowMission() {
    const auto mission = ActiveHangar::Mission();
    mission->OnStartRocketLaunch.RemoveAll(this);
    mission->OnMissionStart.RemoveAll(this);
    mission->OnStartRocketLaunch.Add(this, [this] { SetLaunching(true); });
    mission->OnMissionStart.Add(this, [this] { SetLaunching(false); });
    SetLaunching(false);
}

void InstantBoostFeedback::SetLaunching(bool launching) {
    isLaunching = launching;
    Refresh();
}

// The component hides itself along with the gradient, and it is the event callbacks that bring
// both back. Code added here should not count on running while hidden.
void InstantBoostFeedback::Refresh() {
    const bool isShown = InstantBoostManager::Current().IsActive() && !isLaunching && !isTabOpen;
    SetActive(isShown);
    laikaBoostUIGradient->SetActive(isShown);
}
