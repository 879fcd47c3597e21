/*
 * Shows the piggy bank's content in its own scene, and its increases around the shop's tab. The
 * label follows the content itself, while the notification and the flying icons answer
 * OnRewardIncrease and depend on whether the tab is unlocked and the shop open. They reach the
 * bank through the current GameSession, so one must exist before they subscribe.
 */
#include "store/piggybank/screens/PiggyBankFeedback.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "foundation/text/NumberFormatter.h"
#include "production/Player.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/purchases/IAPManager.h"
#include "store/shop/IAPShopButton.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(PiggyBankPopupUI);
ENGINE_REGISTER(PiggyBankNotification);
ENGINE_REGISTER(PiggyCurrencyParticles);

namespace {

PiggyBankManager& PiggyBank() {
    return GameSession::Current()->Player().PiggyBank();
}

IAPShopButton& ShopTab() {
    return *GameSession::Current()->PersistentUI()->CommandTableUI()->ShopButton();
}

bool IsShopOpen() {
    return GameSession::Current()->IAPManager()->IsOpen();
}

} // namespace

void PiggyBankPopupUI::Describe(Engine::Fields& fields) {
    fields("currentReward", currentReward);
}

void PiggyBankPopupUI::OnCreate() {
    PiggyBank().WatchContent(this, &PiggyBankPopupUI::Refresh);
    // The first fill is asked for here, so the label does not wait for a change.
    Refresh();
}

void PiggyBankPopupUI::Refresh() {
    const int content = PiggyBank().CurrentReward();
    currentReward->SetText(NumberFormatter::ToSign(content) + NumberFormatter::ToSpacedThousandString(content));
}

void PiggyBankNotification::AddListeners() {
    PiggyBank().OnRewardIncrease.Add(this, [this](int delta, SourcePosition) { ShowNotification(delta); });
}

bool PiggyBankNotification::ShouldShowNotification() const {
    // The parent has to be active; this object's own state does not count.
    return !ShopTab().Locked() && !IsShopOpen() && Object().Parent()->IsActiveInHierarchy();
}

int PiggyCurrencyParticles::CreateAndPlay(int amount, std::optional<Engine::Vec2> origin) {
    // While the shop is open, icons fly only if their target is active; with the shop closed, an
    // unlocked tab is enough. Zero means that none were started.
    if (ShopTab().Locked() || (IsShopOpen() && !Destination()->IsActiveInHierarchy())) {
        return 0;
    }
    return UIFakeParticles::CreateAndPlay(amount, origin);
}

void PiggyCurrencyParticles::OnStart() {
    PiggyBank().OnRewardIncrease.Add(this, &PiggyCurrencyParticles::CreateAndPlay);
}

Engine::Ref<Engine::SceneObject> PiggyCurrencyParticles::Destination() {
    return AimAt(ShopTab().Object());
}
