/*
 * Opens and closes the research centre with the selection of the tab, and raises the tab's own
 * events from those of the centre, so that they also follow when something else opens or closes
 * it.
 */
#include "research/screens/ResearchCenterTab.h"

#include "app/GameSession.h"
#include "research/ResearchCenter.h"

ENGINE_REGISTER(ResearchCenterTab);

void ResearchCenterTab::OnSelect() {
    GameSession::Current()->ResearchCenter()->Open();
}

void ResearchCenterTab::OnDeselect() {
    GameSession::Current()->ResearchCenter()->Close();
}

void ResearchCenterTab::OnCreate() {
    BadgedCommandTableTab::OnCreate();
    ResearchCenter& center = *GameSession::Current()->ResearchCenter();
    center.OnResearchCenterOpen.Add(this, &ResearchCenterTab::RaiseOnTabOpen);
    center.OnResearchCenterClose.Add(this, &ResearchCenterTab::RaiseOnTabClose);
}
