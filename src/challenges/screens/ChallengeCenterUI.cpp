/*
 * Opens and closes the page on the events of the challenge centre, and lends it the skill counter
 * of the persistent UI for as long as it is open.
 */
#include "challenges/screens/ChallengeCenterUI.h"

#include "app/GameSession.h"
#include "challenges/ChallengeCenter.h"
#include "engine/ui/ScrollView.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "ui/hud/PersistentUI.h"
#include "ui/popups/DetailedConfirmationPopup.h"
#include "ui/toggles/TabUI.h"

ENGINE_REGISTER(ChallengeCenterUI);

void ChallengeCenterUI::Open() {
    BaseFullscreenUI::Open();
    GameSession::Current()->PersistentUI()->SkillCurrencyUI()->SetActive(true);
}

void ChallengeCenterUI::Describe(Engine::Fields& fields) {
    BaseFullscreenUI::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("resourcesMissionsTab", resourcesMissionsTab);
    fields("dailyMissionsTab", dailyMissionsTab);
}

void ChallengeCenterUI::InitializeComponents() {
    // The search includes inactive objects because a popup that is hidden at this moment would
    // otherwise not be found.
    replaceMissionPopup = GetInChildren<DetailedConfirmationPopupUI>(Engine::Search::IncludeInactive);
}

void ChallengeCenterUI::AddListeners() {
    ChallengeCenter& center = *GameSession::Current()->ChallengeCenter();
    center.OnChallengeCenterOpen.Add(this, &ChallengeCenterUI::Open);
    center.OnChallengeCenterClose.Add(this, &ChallengeCenterUI::Close);
    // Both tabs scroll the same list, so without this a tab would start at the offset where the
    // other was left.
    GetInChildren<TabUI>()->OnTabSelected.Add(this, &ChallengeCenterUI::ResetScrollPosition);
}

// Counterpart of Open: the counter belongs to the persistent UI, so it would stay visible after
// the page has gone.
void ChallengeCenterUI::OnClosed() {
    BaseFullscreenUI::OnClosed();
    GameSession::Current()->PersistentUI()->SkillCurrencyUI()->SetActive(false);
}
