/*
 * Runs the footer's tabs so that at most one is active. A tap starts a routine that lets the tab
 * prepare, closes the previous centre, records and announces the new tab, and then opens its
 * centre. A centre opened by other means reports itself and takes the same closing and recording
 * step without being opened again. When the active centre closes by itself, the objective, the
 * rocket UI and its camera come back and the switch event carries null.
 */
#include "ui/hud/CommandTableUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "challenges/screens/ChallengeCenterTab.h"
#include "leaders/collection/CollectionCenterTab.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "missions/screens/RocketUI.h"
#include "research/screens/ResearchCenterTab.h"
#include "store/shop/IAPShopButton.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "universe/screens/UniverseMapTab.h"

ENGINE_REGISTER(CommandTableUI);

namespace {

void RestoreSpaceCenterView() {
    if (const auto session = GameSession::Current()) {
        session->PersistentUI()->ObjectiveManagerUI()->SetActive(true);
    }
    if (const auto hangar = SpaceCenterSession::Current()) {
        hangar->RocketUI()->SetActive(true);
        hangar->CameraManager()->SetRocketUICameraEnabled(true);
    }
}

} // namespace

void CommandTableUI::OnCreate() {
    challengeCenterButton = GetInChildren<ChallengeCenterTab>();

    researchCenterButton = GetInChildren<ResearchCenterTab>();
    collectionCenterButton = GetInChildren<CollectionCenterTab>();

    shopButton = GetInChildren<IAPShopButton>();

    universeMapButton = GetInChildren<UniverseMapTab>();
    allTabs = GetAllInChildren<ICommandTableTab>(Engine::Search::IncludeInactive);
    for (const auto& tab : allTabs) {
        RegisterTab(*tab);
    }
}

void CommandTableUI::RegisterTab(ICommandTableTab& tab) {
    // Removing first makes a repeated call harmless: a tab found in OnCreate and registered again
    // still calls each handler once.
    UnregisterTab(tab);
    tab.OnClick.Add(this, &CommandTableUI::OnTabClick);
    tab.OnTabOpen.Add(this, &CommandTableUI::TabOpenHandler);
    tab.OnTabClose.Add(this, &CommandTableUI::OnTabClose);
}

void CommandTableUI::UnregisterTab(ICommandTableTab& tab) {
    tab.OnClick.RemoveAll(this);
    tab.OnTabOpen.RemoveAll(this);
    tab.OnTabClose.RemoveAll(this);
}

void CommandTableUI::OnTabClick(ICommandTableTab& tab) {
    if (&tab != activeTab && !tabOpenRoutine.IsRunning()) {
        tabOpenRoutine.Start(Select(tab));
    }
}

Engine::Routine CommandTableUI::Select(Engine::Ref<ICommandTableTab> tab) {
    // The previous centre stays active during this wait, and further taps are ignored because the
    // routine is running.
    co_await tab->PrepareToSelect();
    OnTabOpen(*tab);
    // Closing the last centre can hide the bar: one that leaves a hangar in mid-flight brings up the launch's results,
    // and a centre opened now would cover them, with no tab left to close it.
    if (!IsActiveInHierarchy()) {
        RestoreSpaceCenterView();
        activeTab = nullptr;
        OnTabSwitch.Raise(nullptr);
        co_return;
    }
    tab->OnSelect();
}

void CommandTableUI::TabOpenHandler(ICommandTableTab& tab) {
    // An open report that follows OnSelect is dropped here, since OnTabOpen has already made the
    // tab active.
    if (&tab != activeTab && !tabOpenRoutine.IsRunning()) {
        OnTabOpen(tab);
    }
}

void CommandTableUI::OnTabOpen(ICommandTableTab& tab) {
    // While the flag is up, OnTabClose ignores the old centre's close report, so the hangar is not
    // brought back between two centres.
    deselectingTab = true;
    if (activeTab) {
        Engine::Guard("CommandTableUI", [this] { activeTab->OnDeselect(); });
    }
    deselectingTab = false;
    activeTab = tab;
    OnTabSwitch.Raise(activeTab);
}

void CommandTableUI::OnTabClose(ICommandTableTab& tab) {
    if (&tab != activeTab || deselectingTab) {
        return;
    }
    RestoreSpaceCenterView();
    activeTab = nullptr;
    OnTabSwitch.Raise(nullptr);
}
