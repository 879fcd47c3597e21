/*
 * Tracks which hangar a centre has selected, and moves the game there on request. Selecting only
 * changes the data shown; GoToSelectedHangar() makes the actual switch.
 */
#include "ui/hud/BaseHangarCenter.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/SceneTransitionsUI.h"

HangarId BaseHangarCenter::SelectedHangar() const {
    return selectedGameInfo->HangarId();
}

void BaseHangarCenter::ChangeSelectedHangar(HangarId hangarId) {
    // Stored before the event, so listeners that ask SelectedHangar() get the new one.
    selectedGameInfo = GameSession::Current()->GameInfoCache().Get(hangarId);
    OnHangarChanged.Raise(hangarId);
}

void BaseHangarCenter::GoToSelectedHangar() const {
    // Skips the change of context when the player is already there.
    if (SelectedHangar() != SpaceCenterSession::Current()->Id()) {
        GameSession::Current()->ChangeGameContext(SelectedHangar());
    }
}

void BaseHangarCenter::PrepareToOpen() {
    if (!IsOpen()) {
        GameSession::Current()->SceneTransition()->FadeOut();
        GameSession::Current()->PersistentUI()->ObjectiveManagerUI()->SetActive(false);
    }
    // Each call resets the selection to the current hangar and raises the event, even if the
    // centre is already open.
    ChangeSelectedHangar(SpaceCenterSession::Current()->Id());
}
