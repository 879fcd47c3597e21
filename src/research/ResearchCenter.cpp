/*
 * Creates the research screen on the first opening and passes on, through one event of its own,
 * the upgrades of the global researches and of the selected hangar. The global link is made once
 * in OnCreate, while the hangar link moves with the selection. When a hangar is unlocked, the
 * offers of all owners are refreshed.
 */
#include "research/ResearchCenter.h"

#include "app/GameSession.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "research/ResearchInfo.h"
#include "research/screens/ResearchCenterUI.h"

ENGINE_REGISTER(ResearchCenter);

bool ResearchCenter::IsOpen() const {
    return researchCenterUI && researchCenterUI->IsActiveAndEnabled();
}

void ResearchCenter::Open() {
    PrepareToOpen();
    if (!researchCenterUI) {
        researchCenterUI = researchCenterUITemplate.Instantiate(&Object());
        // The screen is kept after closing, so this handler is added once, together with the
        // instance.
        researchCenterUI->OnClose.Add(this, &ResearchCenter::Close);
    }
    OnResearchCenterOpen.Raise();
}

void ResearchCenter::ChangeSelectedHangar(HangarId hangarId) {
    if (SelectedGameInfo()) {
        // Unlinks the old hangar while it is still the selected one. Otherwise its upgrades would
        // go on being relayed after the switch.
        SelectedGameInfo()->HangarResearches().OnResearchUpgraded.RemoveAll(this);
    }
    Relay(GameSession::Current()->GameInfoCache().Get(hangarId)->HangarResearches());
    BaseHangarCenter::ChangeSelectedHangar(hangarId);
}

void ResearchCenter::Describe(Engine::Fields& fields) {
    fields("researchCenterUITemplate", researchCenterUITemplate);
}

void ResearchCenter::OnCreate() {
    Relay(GameSession::Current()->GlobalResearches());
    GameSession::Current()->OnHangarUnlocked.Add(this, &ResearchCenter::RefreshResearches);
}

void ResearchCenter::Relay(BaseResearchInfo& researches) {
    researches.OnResearchUpgraded.Add(this, [this](HangarId hangar, ResearchId id, ResearchType type) {
        OnResearchUpgraded.Raise(hangar, id, type);
    });
}

void ResearchCenter::RefreshResearches() {
    GameSession& session = *GameSession::Current();
    session.GlobalResearches().RefreshResearches();
    for (const HangarId hangar : session.AvailableHangars()) {
        session.GameInfoCache().Get(hangar, false)->HangarResearches().RefreshResearches();
    }
}
