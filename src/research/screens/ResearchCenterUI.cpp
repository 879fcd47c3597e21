/*
 * Opens and closes a full-screen page on the events of the research centre. The hangar chosen in
 * the child HangarResearchInfoUI is passed on to the centre, and the background is changed to
 * match. When the page has closed, the centre is asked to go to the hangar that was selected last.
 */
#include "research/screens/ResearchCenterUI.h"

#include "app/GameSession.h"
#include "engine/ui/Image.h"
#include "gamedata/databases/HangarDatabases.h"
#include "research/ResearchCenter.h"
#include "research/screens/HangarResearchInfoUI.h"
#include "ui/popups/DetailedConfirmationPopup.h"

ENGINE_REGISTER(ResearchCenterUI);

void ResearchCenterUI::Describe(Engine::Fields& fields) {
    BaseFullscreenUI::Describe(fields);
    fields("hangarBackground", hangarBackground);
}

void ResearchCenterUI::InitializeComponents() {
    // The search includes inactive objects, so the popup is found while it is hidden.
    upgradeResearchConfirmation = GetInChildren<DetailedConfirmationPopupUI>(Engine::Search::IncludeInactive);
}

void ResearchCenterUI::AddListeners() {
    ResearchCenter& center = *GameSession::Current()->ResearchCenter();
    center.OnResearchCenterOpen.Add(this, &ResearchCenterUI::Open);
    center.OnResearchCenterClose.Add(this, &ResearchCenterUI::Close);
    GetInChildren<HangarResearchInfoUI>()->OnHangarChanged.Add(this, &ResearchCenterUI::HandleHangarChanged);
}

void ResearchCenterUI::OnClosed() {
    BaseFullscreenUI::OnClosed();
    // The page can also close when the session is gone, and then there is no hangar to go to.
    if (const auto session = GameSession::Current()) {
        session->ResearchCenter()->GoToSelectedHangar();
    }
}

void ResearchCenterUI::HandleHangarChanged(HangarId hangar) {
    GameSession::Current()->ResearchCenter()->ChangeSelectedHangar(hangar);
    hangarBackground->SetSprite(HangarBackgroundDatabase::Instance().GetById(hangar).background);
}
