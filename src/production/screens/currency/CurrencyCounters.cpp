/*
 * Ties the HUD counters to the player's wallets and to the flying icons of each currency. The base
 * class CurrencyUI does the counting and asks these classes through Wallet, Particles and
 * FollowSpending which wallet to read, which icons to wait for and which spending to follow. The
 * wallets are looked up through the current GameSession at each call, so a session must exist by
 * then.
 */
#include "production/screens/currency/CurrencyCounters.h"

#include "app/GameSession.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "engine/ui/Button.h"
#include "missions/MissionManager.h"
#include "production/Player.h"
#include "production/hangar/ActiveHangar.h"
#include "production/screens/currency/CurrencyParticles.h"
#include "services/remote/RemoteSceneObject.h"
#include "store/purchases/IAPManager.h"
#include "store/shop/IAPShopButton.h"
#include "tutorial/TutorialManager.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/settings/SettingsUI.h"

ENGINE_REGISTER(SoftCurrencyUI);
ENGINE_REGISTER(HardCurrencyUI);
ENGINE_REGISTER(AdCurrencyUI);
ENGINE_REGISTER(SkillCurrencyUI);
ENGINE_REGISTER(AdCurrencyNotification);

void SoftCurrencyUI::OnCreate() {
    // A counter that is hidden at this moment is left alone. Setup resets the counter to the
    // wallet's amount, ending any flight.
    GameSession::Current()->OnSpaceCenterInitialized.Add(this, [this] {
        if (IsActiveInHierarchy()) {
            Setup();
        }
    });
}

NumberCurrencyManager& SoftCurrencyUI::Wallet() const {
    return GameSession::Current()->Player().SoftCurrencyWallet();
}

Engine::Ref<UIFakeParticles> SoftCurrencyUI::Particles() const {
    return GameSession::Current()->FeedbackManager()->SoftParticles();
}

// Loud and silent spending are treated alike: SpendInstant changes the number without starting the
// pulse. RemoveListeners in the base class takes both listeners off again.
void SoftCurrencyUI::FollowSpending() {
    const auto spend = [this](Number delta, SourcePosition) { SpendInstant(delta); };
    Wallet().OnSpend.Add(this, spend);
    Wallet().OnSpendSilent.Add(this, spend);
}

void BaseIntCurrencyUI::FollowSpending() {
    // SpendDelayed adds the pulse. Silent spending has no listener here, so the number catches up
    // the next time the wallet's amount is written, for example when a flight ends.
    Wallet().OnSpend.Add(this, [this](int delta, SourcePosition) { SpendDelayed(delta); });
}

void HardCurrencyUI::OnCreate() {
    Get<Engine::Button>()->OnClick.Add(this, &HardCurrencyUI::OpenStore);
}

IntCurrencyManager& HardCurrencyUI::Wallet() const {
    return GameSession::Current()->Player().HardCurrencyWallet();
}

Engine::Ref<UIFakeParticles> HardCurrencyUI::Particles() const {
    return GameSession::Current()->FeedbackManager()->HardParticles();
}

void HardCurrencyUI::OpenStore() {
    const auto mission = ActiveHangar::Mission();
    const auto hud = GameSession::Current()->PersistentUI();
    // The missing mission is tested first, as the next test dereferences it. A minigame, open
    // settings or an open roulette also keep the store shut.
    if (!mission || mission->Minigame() || hud->SettingsUI()->IsOpen() || hud->BoostRouletteUI().Instance()->IsOpen()) {
        return;
    }
    // The shop tab has to be both interactable and unlocked, so this button cannot lead where the
    // tab itself would not.
    if (const auto tab = hud->CommandTableUI()->ShopButton(); tab->Interactable() && !tab->Locked()) {
        GameSession::Current()->IAPManager()->Open(IAPCategories::HardCurrency);
    }
}

bool AdCurrencyUI::ShouldBeSetActive() {
    return GameSession::Current()->Tutorial()->IsStepComplete(TutorialSequenceId::Dynamic,
                                                              TutorialStepId::FirstAdCurrency);
}

IntCurrencyManager& AdCurrencyUI::Wallet() const {
    return GameSession::Current()->Player().AdCurrencyWallet();
}

Engine::Ref<UIFakeParticles> AdCurrencyUI::Particles() const {
    return GameSession::Current()->FeedbackManager()->AdParticles();
}

IntCurrencyManager& SkillCurrencyUI::Wallet() const {
    return GameSession::Current()->Player().SkillCurrencyWallet();
}

Engine::Ref<UIFakeParticles> SkillCurrencyUI::Particles() const {
    return GameSession::Current()->FeedbackManager()->SkillParticles();
}

void AdCurrencyNotification::AddListeners() {
    // Only OnEarn is followed, so tickets earned silently bring up no notification.
    GameSession::Current()->Player().AdCurrencyWallet().OnEarn.Add(
        this, [this](int delta, CurrencyEarnSource, SourcePosition) { ShowNotification(delta); });
}
