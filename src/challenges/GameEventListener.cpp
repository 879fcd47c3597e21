/*
 * Carries one upgrade handler from hangar to hangar, subscribing it to the mission on screen
 * whenever a space center has been initialized.
 */
#include "challenges/GameEventListener.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "missions/MissionManager.h"

void GameEventListener::FollowWorkAreaUpgrades(UpgradeHandler handler) {
    upgradeHandler = std::move(handler);
    GameSession::Current()->OnSpaceCenterInitialized.Add(this, &GameEventListener::ListenToCurrentHangar);
    // The subscription above covers later hangars, and this call covers one that is on screen
    // already.
    ListenToCurrentHangar();
}

void GameEventListener::ListenToCurrentHangar() {
    const auto hangar = SpaceCenterSession::Current();
    if (!hangar) {
        return;
    }
    // Entering the hangar that is on screen already is announced too.
    hangar->Mission()->OnWorkAreaUpgraded.RemoveAll(this);
    hangar->Mission()->OnWorkAreaUpgraded.Add(this, upgradeHandler);
}
