/*
 * Passes a selection of the tab on to the session's challenge centre, and raises the tab's own
 * open and close events when the centre reports them, so these events follow the centre and not
 * the tap.
 */
#include "challenges/screens/ChallengeCenterTab.h"

#include "app/GameSession.h"
#include "challenges/ChallengeCenter.h"

ENGINE_REGISTER(ChallengeCenterTab);

void ChallengeCenterTab::OnSelect() {
    GameSession::Current()->ChallengeCenter()->Open();
}

void ChallengeCenterTab::OnDeselect() {
    GameSession::Current()->ChallengeCenter()->Close();
}

void ChallengeCenterTab::OnCreate() {
    BadgedCommandTableTab::OnCreate();
    ChallengeCenter& center = *GameSession::Current()->ChallengeCenter();
    center.OnChallengeCenterOpen.Add(this, &ChallengeCenterTab::RaiseOnTabOpen);
    center.OnChallengeCenterClose.Add(this, &ChallengeCenterTab::RaiseOnTabClose);
}
