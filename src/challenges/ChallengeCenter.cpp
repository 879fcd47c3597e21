/*
 * Brings up the challenge screen on request, building it from its template when there is none yet
 * and keeping it for later openings. An opening first notes the visit with the player's missions,
 * which may raise the first-visit event, and then raises the open event. The screen's own close
 * event leads back to Close.
 */
#include "challenges/ChallengeCenter.h"

#include "app/GameSession.h"
#include "challenges/missions/PlayerMissions.h"
#include "challenges/screens/ChallengeCenterUI.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/SceneTransitionsUI.h"

ENGINE_REGISTER(ChallengeCenter);

bool ChallengeCenter::IsOpen() const {
    return challengeCenterUI && challengeCenterUI->IsActiveAndEnabled();
}

void ChallengeCenter::Open() {
    // When the screen is up already, the fade and the hiding are skipped, but the visit and the
    // open event still follow.
    if (!IsOpen()) {
        GameSession::Current()->SceneTransition()->FadeOut();
        GameSession::Current()->PersistentUI()->ObjectiveManagerUI()->SetActive(false);
    }
    // Close is subscribed together with the instantiation, so reopening a kept screen does not add
    // it a second time.
    if (!challengeCenterUI) {
        challengeCenterUI = challengeCenterUITemplate.Instantiate(&Object());
        challengeCenterUI->OnClose.Add(this, &ChallengeCenter::Close);
    }
    VisitChallengeCenter();
    OnChallengeCenterOpen.Raise();
}

void ChallengeCenter::Describe(Engine::Fields& fields) {
    fields("challengeCenterUITemplate", challengeCenterUITemplate);
}

void ChallengeCenter::VisitChallengeCenter() {
    PlayerMissions& missions = PlayerMissions::Current();
    if (!missions.HasVisitedMissionCenter()) {
        missions.VisitChallengeCenter();
        OnChallengeCenterFirstVisit.Raise();
    }
}
