/*
 * Forwards selection of the tab to IAPManager, and reports the tab as open or closed only when the
 * manager's own shop events arrive.
 */
#include "store/shop/IAPShopButton.h"

#include "app/GameSession.h"
#include "store/purchases/IAPManager.h"
#include "tutorial/TutorialManager.h"

ENGINE_REGISTER(IAPShopButton);

void IAPShopButton::OnSelect() {
    GameSession::Current()->IAPManager()->Open(IAPCategories::None);
}

void IAPShopButton::OnDeselect() {
    GameSession::Current()->IAPManager()->Close();
}

void IAPShopButton::OnCreate() {
    BadgedCommandTableTab::OnCreate();
    GameSession& session = *GameSession::Current();
    session.IAPManager()->OnShopOpen.Add(this, &IAPShopButton::RaiseOnTabOpen);
    session.IAPManager()->OnShopClose.Add(this, &IAPShopButton::RaiseOnTabClose);
    // The lock is worked out here once, from the tutorial's state at creation.
    SetLocked(!session.Tutorial()->IsStepComplete(TutorialSequenceId::Main, TutorialStepId::NewLeaderUnlocked));
}
