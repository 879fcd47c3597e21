/*
 * Fills lists with a row for each active research. The base class asks the virtual Researches()
 * for the owner's researches and passes them to ShowRows, together with the template and the rows
 * it keeps. The hangar list does this again whenever the centre changes its hangar. The global
 * list has no such event and adds a header that depends on whether there is anything to list.
 */
#include "research/screens/ResearchElementListUI.h"

#include "app/GameSession.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchCenter.h"
#include "research/ResearchInfo.h"
#include "research/screens/ResearchElementUI.h"
#include "ui/layout/RowList.h"

ENGINE_REGISTER(HangarResearchElementListUI);
ENGINE_REGISTER(GlobalResearchElementListUI);

void ResearchElementListUI::Setup() {
    SelfContainedUI::Setup();
    UpdateElements();
}

void ResearchElementListUI::Describe(Engine::Fields& fields) {
    fields("researchElementUITemplate", researchElementUITemplate);
}

void ResearchElementListUI::UpdateElements() {
    // The owner is asked anew on each update and each row is set up again, so a change of hangar
    // needs nothing more than this call.
    ShowRows(researchElements, researchElementUITemplate, Object(), Researches().ActiveResearches(),
             [](ResearchElementUI& row, const Engine::Ref<ActiveResearch>& research) { row.Setup(*research); });
}

void HangarResearchElementListUI::AddListeners() {
    // Keeps a repeated call from updating the rows twice for one change.
    RemoveListeners();
    GameSession::Current()->ResearchCenter()->OnHangarChanged.Add(this, &HangarResearchElementListUI::UpdateElements);
}

void HangarResearchElementListUI::RemoveListeners() {
    if (const auto session = GameSession::Current()) {
        session->ResearchCenter()->OnHangarChanged.RemoveAll(this);
    }
}

const BaseResearchInfo& HangarResearchElementListUI::Researches() const {
    // Needs a session and a selected hangar, also for the first fill in Setup.
    return GameSession::Current()->ResearchCenter()->SelectedGameInfo()->HangarResearches();
}

void GlobalResearchElementListUI::Describe(Engine::Fields& fields) {
    ResearchElementListUI::Describe(fields);
    fields("header", header);
}

void GlobalResearchElementListUI::OnActivate() {
    ResearchElementListUI::OnActivate();
    // Looked at on each activation, so that the header does not stand above an empty list.
    header->SetActive(!Researches().ActiveResearches().empty());
}

const BaseResearchInfo& GlobalResearchElementListUI::Researches() const {
    return GameSession::Current()->GlobalResearches();
}
