/*
 * Runs the piggy bank scene as an entry on the stack of closeable screens, tied to the shop.
 * OnActivate subscribes, opens the entry and starts the scene. A scene exit or a closed shop tab
 * then leads to Close, which hands over to the stack, and OnClosed ends the scene and announces
 * it.
 */
#include "store/piggybank/PiggyBankSceneManager.h"

#include "app/GameSession.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "store/piggybank/PiggyBankAnim.h"
#include "store/piggybank/screens/PiggyBankIAP.h"
#include "store/shop/IAPShopButton.h"
#include "store/shop/IAPShopUI.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

ENGINE_REGISTER(PiggyBankSceneManager);

namespace {

IAPShopButton& ShopTab() {
    return *GameSession::Current()->PersistentUI()->CommandTableUI()->ShopButton();
}

} // namespace

void PiggyBankSceneManager::StartScene(std::string newSceneName, bool storeOpenTab) {
    isOpen = true;
    StandaloneSceneManager::StartScene(std::move(newSceneName), storeOpenTab);
    GetInChildren<PiggyBankIAP>(Engine::Search::IncludeInactive)->Setup(IAPSource::Shop);
}

void PiggyBankSceneManager::PurchasePiggyBank() {
    GetInChildren<PiggyBankAnim>()->BuyPig();
}

void PiggyBankSceneManager::Close() {
    if (const auto stack = CloseableUIManager::Current()) {
        // The listeners go first, so that an exit event raised during the closing cannot lead back
        // into Close.
        RemoveListeners();
        stack->Close(this);
    }
}

void PiggyBankSceneManager::OnClosed() {
    // Covers a closing that did not come through Close; after Close there is nothing left to
    // remove.
    RemoveListeners();
    EndScene();
    isOpen = false;
    OnClose.Raise(*this);
}

void PiggyBankSceneManager::OnActivate() {
    // The player can leave the shop while this scene loads, and it must not come up over whatever is there instead.
    if (!GameSession::Current()->IAPManager()->IsOpen()) {
        // Leaves before anything is subscribed or put on the stack, so there is nothing to undo.
        Engine::Scenes::Unload(SceneName);
        return;
    }
    OnSceneExit.Add(this, &PiggyBankSceneManager::Close);
    ShopTab().OnTabClose.Add(this, &PiggyBankSceneManager::Close);
    CloseableUIManager::Current()->Open(this);
    StartScene(SceneName, false);
    PlaySound(&SoundEffectsManager::ShowPopup);
}

void PiggyBankSceneManager::SetShopVisible(bool visible) {
    GameSession& session = *GameSession::Current();
    const Engine::Ref<Engine::CanvasGroup> shop = session.IAPManager()->ShopUI()->CanvasGroup();
    shop->SetAlpha(visible ? 1 : 0);
    // Alpha alone would leave an invisible shop that still takes taps.
    shop->SetTouchable(visible);
    session.PersistentUI()->SetBodyElementsActive(visible);
}

void PiggyBankSceneManager::RemoveListeners() {
    OnSceneExit.RemoveAll(this);
    ShopTab().OnTabClose.RemoveAll(this);
}
