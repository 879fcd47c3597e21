#include "app/FirstScreen.h"

#include "app/GameSession.h"
#include "engine/ui/Image.h"
#include "services/notifications/LocalNotificationManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/SceneTransitionsUI.h"
#include "universe/UniverseMap.h"

namespace {

bool ShouldStartOnUniverseMap(const TutorialManager& tutorial) {
    return tutorial.IsStepComplete(TutorialSequenceId::Main, TutorialStepId::NewPlanetUnlock) ||
           tutorial.InProgress(TutorialSequenceId::Main, TutorialStepId::GreetPlayerGalaxy) ||
           tutorial.InProgress(TutorialSequenceId::Main, TutorialStepId::EnterFirstSpaceCenter);
}

void HandleUniverseOpen() {
    GameSession& session = *GameSession::Current();
    session.UniverseMap()->OnUniverseMapOpen.Remove(&session, HandleUniverseOpen);
    session.LocalNotificationManager().AskForPermission();
    session.PersistentUI()->BlackOverlay()->SetActive(false);
}

void StartOnUniverseMap(GameSession& session) {
    session.UniverseMap()->OnUniverseMapOpen.Add(&session, HandleUniverseOpen);
    session.UniverseMap()->Open();
}

void StartOnSpaceCenter(GameSession& session) {
    session.PersistentUI()->BlackOverlay()->SetActive(false);
    session.SceneTransition()->FadeOut();
}

} // namespace

void FirstScreen::Show(GameSession& session) {
    if (ShouldStartOnUniverseMap(*session.Tutorial())) {
        StartOnUniverseMap(session);
    } else {
        StartOnSpaceCenter(session);
    }
}
