/*
 * Chooses what a fresh session shows first and lifts the black overlay over it. A notice about a
 * kept save comes first if there is one, and closing it leads into the ordinary choice between map
 * and hangar. The hangar is uncovered at once, the map only when it reports that it is open.
 */
#include "app/FirstScreen.h"

#include "app/GameSession.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "persistence/Persistence.h"
#include "services/notifications/LocalNotificationManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/SimplePopup.h"
#include "ui/transitions/SceneTransitionsUI.h"
#include "universe/UniverseMap.h"

namespace {

// Once EnterFirstSpaceCenter is done and NewPlanetUnlock is not, all three tests fail and the game
// opens in the hangar.
bool ShouldStartOnUniverseMap(const TutorialManager& tutorial) {
    return tutorial.IsStepComplete(TutorialSequenceId::Main, TutorialStepId::NewPlanetUnlock) ||
           tutorial.InProgress(TutorialSequenceId::Main, TutorialStepId::GreetPlayerGalaxy) ||
           tutorial.InProgress(TutorialSequenceId::Main, TutorialStepId::EnterFirstSpaceCenter);
}

void HandleUniverseOpen() {
    GameSession& session = *GameSession::Current();
    // Unsubscribes itself, so that later openings of the map neither ask for permission nor touch
    // the overlay.
    session.UniverseMap()->OnUniverseMapOpen.Remove(&session, HandleUniverseOpen);
    session.LocalNotificationManager().AskForPermission();
    session.PersistentUI()->BlackOverlay()->SetActive(false);
}

void StartOnUniverseMap(GameSession& session) {
    // Subscribed before Open, so the event is caught even if it is raised during the call.
    session.UniverseMap()->OnUniverseMapOpen.Add(&session, HandleUniverseOpen);
    session.UniverseMap()->Open();
}

void StartOnSpaceCenter(GameSession& session) {
    session.PersistentUI()->BlackOverlay()->SetActive(false);
    session.SceneTransition()->FadeOut();
}

void StartOn(GameSession& session) {
    if (ShouldStartOnUniverseMap(*session.Tutorial())) {
        StartOnUniverseMap(session);
    } else {
        StartOnSpaceCenter(session);
    }
}

/// The player would otherwise take a new game for the loss of the old one, or miss what the older version leaves out of
/// a newer one's save. The message comes before anything of the game, a greeting included, and hides the world until it
/// is read.
void TellOfKeptSave(GameSession& session, Persistence::KeptSave kept) {
    using namespace ScriptLocalization::Main;
    const bool isNewer = kept == Persistence::KeptSave::FromNewerVersion;
    const auto popup = Engine::Instantiate<SimplePopup>("Popups/KeptSavePopup");
    popup->Setup(isNewer ? newer_save_popup_title() : unreadable_save_popup_title(),
                 isNewer ? newer_save_popup_description() : unreadable_save_popup_description(), [isNewer] {
                     if (!isNewer) {
                         Persistence::KeptSaveTold();
                     }
                     // The session is looked up again instead of captured, since a reload may have
                     // replaced it while the popup was open. The overlay goes back up first, so
                     // both starts begin from black.
                     if (const Engine::Ref<GameSession> current = GameSession::Current()) {
                         current->PersistentUI()->BlackOverlay()->SetActive(true);
                         StartOn(*current);
                     }
                 });
    // Lifted only after the popup is set up, so the bare world does not show before it.
    session.PersistentUI()->BlackOverlay()->SetActive(false);
}

} // namespace

bool FirstScreen::HasCome() {
    const Engine::Ref<GameSession> session = GameSession::Current();
    // A session without a universe map counts as ready; one whose map is still opening does not.
    return session && session->PersistentUI() && session->PersistentUI()->IsActiveInHierarchy() &&
           !session->PersistentUI()->BlackOverlay()->IsActiveInHierarchy() &&
           (!session->UniverseMap() || !session->UniverseMap()->IsOpening());
}

void FirstScreen::Show(GameSession& session) {
    if (const Persistence::KeptSave kept = Persistence::TakeKeptSave(); kept != Persistence::KeptSave::None) {
        TellOfKeptSave(session, kept);
    } else {
        StartOn(session);
    }
}
