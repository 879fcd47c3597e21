/*
 * Shows the name, colour and production rate of the hangar chosen in the selection widget. A new
 * choice is announced through OnHangarChanged and then drawn. The rate is also redrawn after each
 * upgrade that the research center relays.
 */
#include "research/screens/HangarResearchInfoUI.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/HangarDatabases.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchCenter.h"
#include "ui/widgets/HangarSelectionUI.h"

ENGINE_REGISTER(HangarResearchInfoUI);

void HangarResearchInfoUI::Setup() {
    hangarSelection->GoToCurrentElement();
    SelfContainedUI::Setup();
}

void HangarResearchInfoUI::Describe(Engine::Fields& fields) {
    fields("background", background);
    fields("hangarName", hangarName);
    fields("productionPerSecond", productionPerSecond);
    fields("hangarSelection", hangarSelection);
}

void HangarResearchInfoUI::OnCreate() {
    // Added before the widget's Setup, so that a change raised during it would not be missed.
    hangarSelection->OnTargetChanged.Add(this, &HangarResearchInfoUI::HandleTargetChanged);
    // Passes a function rather than a value, so the widget can ask for the selection of the
    // moment.
    hangarSelection->Setup([] { return GameSession::Current()->ResearchCenter()->SelectedHangar(); });
}

void HangarResearchInfoUI::AddListeners() {
    // Removing first leaves a single subscription even if this is called twice in a row.
    RemoveListeners();
    GameSession::Current()->ResearchCenter()->OnResearchUpgraded.Add(this,
                                                                     &HangarResearchInfoUI::RefreshProductionPerSecond);
}

void HangarResearchInfoUI::RemoveListeners() {
    // The session may already be gone when listeners are removed, and then there is nothing to
    // unsubscribe from.
    if (const auto session = GameSession::Current()) {
        session->ResearchCenter()->OnResearchUpgraded.RemoveAll(this);
    }
}

void HangarResearchInfoUI::HandleTargetChanged(HangarId hangar) {
    // Raised before the redraw because the rate is read from the research center's selection, not
    // from the argument. A listener that moves that selection has to run first, or the old
    // hangar's rate would appear beside the new name.
    OnHangarChanged.Raise(hangar);
    hangarName->SetText(HangarIdExtensions::ToLocalizedName(hangar));
    background->SetColor(HangarBackgroundDatabase::Instance().GetById(hangar).backgroundColor);
    RefreshProductionPerSecond();
}

void HangarResearchInfoUI::RefreshProductionPerSecond() {
    const Number rate = GameSession::Current()->ResearchCenter()->SelectedGameInfo()->ProductionPerSecond();
    productionPerSecond->SetText(rate.ToNiceString() + "/s");
}
