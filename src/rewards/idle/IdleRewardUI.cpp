/*
 * Offers the reward for time away and passes the player's choice to IdleRewardManager, which does
 * the paying. Open fills in the amounts, forbids closing and starts a routine that waits for a
 * video, the first screen and any message before it shows the popup. The shop can interrupt this:
 * Hide closes the popup silently, isHiddenByShop keeps HoldsReward true meanwhile, and
 * ShowAfterShop starts the same routine again.
 */
#include "rewards/idle/IdleRewardUI.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "app/FirstScreen.h"
#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/text/TimeFormatter.h"
#include "production/screens/currency/CurrencyConfirmationUI.h"
#include "production/wallets/Currency.h"
#include "rewards/idle/IdleRewardManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"
#include "store/ads/AdButtonUI.h"
#include "store/ads/AdManager.h"
#include "store/purchases/IAPManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/SimplePopup.h"
#include "ui/stack/CloseableUIManager.h"

ENGINE_REGISTER(IdleRewardUI);

namespace {

namespace Terms = ScriptLocalization::Main;

// A variant without the label leaves the reference null, and its text is then skipped.
void SetOptionalText(Engine::Ref<Engine::Label> label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

// True while waiting can still help. The routine asks again before each frame it waits, so losing
// the connection ends the wait as surely as a video becoming ready.
bool ShouldWaitForAd() {
    return RemoteSettings::Ads::WaitForAd.Value() && ApplicationSession::ConnectionVerifier().HasConnection() &&
           !AdManager::IsReady();
}

} // namespace

void IdleRewardUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("gainText", gainText);
    fields("offlineTimeText", offlineTimeText);
    fields("noBoostButton", noBoostButton);
    fields("adBoostButton", adBoostButton);
    fields("adButton", adButton);
    fields.Optional("multiplierText", multiplierText);
    fields.Optional("boostedGainText", boostedGainText);
    fields.Optional("currencyBoostButton", currencyBoostButton);
    fields.Optional("currencyPriceText", currencyPriceText);
    fields.Optional("currencyMultiplierText", currencyMultiplierText);
    fields.Optional("currencyGainText", currencyGainText);
}

void IdleRewardUI::OnCreate() {
    noBoostButton->OnClick.Add(this, &IdleRewardUI::ApplyNoBoost);
    adBoostButton->OnClick.Add(this, &IdleRewardUI::ApplyAdBoost);
    if (currencyBoostButton) {
        currencyBoostButton->OnClick.Add(this, &IdleRewardUI::ApplyCurrencyBoost);
    }
    IAPManager& shop = *GameSession::Current()->IAPManager();
    shop.OnShopOpen.Add(this, &IdleRewardUI::Hide);
    shop.OnShopClose.Add(this, &IdleRewardUI::ShowAfterShop);
}

void IdleRewardUI::Open(const Number& idleGain, float newAdMultiplier, float newCurrencyMultiplier,
                        double newIdleTime) {
    // A second offer must not restart the routine or replace the figures on show; one that has
    // grown goes through UpdateOffer.
    if (HoldsReward()) {
        return;
    }
    UpdateOffer(idleGain, newAdMultiplier, newCurrencyMultiplier, newIdleTime);
    adButton->Setup(Terms::generic_watch());
    SetCanClose(false);

    // The runner must be set before the first Start, and ShowAfterShop relies on it when it starts
    // the routine again.
    openRoutine.Setup(*GameSession::Current()->CoroutineRunner());
    openRoutine.Start(ShowWhenAdIsReady());
}

// Takes the whole unmultiplied gain, not an addition to it: the gain goes straight to the labels,
// while the multipliers and the time are kept for analytics and the confirmation text.
void IdleRewardUI::UpdateOffer(const Number& idleGain, float newAdMultiplier, float newCurrencyMultiplier,
                               double newIdleTime) {
    adMultiplier = newAdMultiplier;
    currencyMultiplier = newCurrencyMultiplier;
    idleTime = std::max(newIdleTime, 0.0);
    ShowAmounts(idleGain);
}

void IdleRewardUI::ShowAmounts(const Number& idleGain) {
    gainText->SetText(idleGain.ToNiceString());
    offlineTimeText->SetText(Engine::Format(Terms::idle_gain_time_offline(), TimeFormatter::Format(idleTime)));
    SetOptionalText(multiplierText, MultiplierText(adMultiplier));
    // Both multipliers apply to the plain gain, not to one another: a gain of 100 with multipliers
    // 2 and 5 shows 200 and 500.
    SetOptionalText(boostedGainText, (idleGain * adMultiplier).ToNiceString());
    SetOptionalText(currencyMultiplierText, MultiplierText(currencyMultiplier));
    SetOptionalText(currencyGainText, (idleGain * currencyMultiplier).ToNiceString());
    SetOptionalText(currencyPriceText,
                    NumberFormatter::ToSpacedThousandString(IdleRewardManager::IdleRewardCurrencyCost()));
}

Engine::Routine IdleRewardUI::ShowWhenAdIsReady() {
    // Frame times add up to the limit, so at 0.05 seconds a frame the wait is about 100 frames.
    // After that the popup goes on without a video.
    for (float waited = 0; waited < WAIT_AD_SECONDS && ShouldWaitForAd(); waited += Engine::Time::Delta()) {
        co_await Engine::NextFrame();
    }
    // The first screen comes first, and a message, such as what became of the save, is read first: coming to the front
    // would close a screen above, and a screen that came later would be closed with the offer.
    while (!FirstScreen::HasCome() || !Engine::Scenes::FindAll<SimplePopup>().empty()) {
        co_await Engine::NextFrame();
    }
    ComeToFront();
    SetActive(true);
}

void IdleRewardUI::ComeToFront() {
    Object().SetAsLastSibling();
    const auto orderOf = [](const Engine::Component& screen) {
        const auto canvas = screen.GetInParents<Engine::Canvas>();
        return canvas ? canvas->SortingOrder() : 0;
    };
    CloseableUIManager& screens = *CloseableUIManager::Current();
    // The count is read once, so the loop ends even if the top screen stays. With this popup at
    // order 10, a top screen at 20 is closed and one at 10 is left open.
    for (int open = screens.OpenCloseableCount(); open > 0; --open) {
        if (const auto top = screens.CurrentOpen().As<CloseableUI>(); top && orderOf(*top) > orderOf(*this)) {
            top->SilentClose();
        }
    }
}

void IdleRewardUI::Close() {
    // Lifts the ban set by Open or ShowAfterShop before the base class is asked to close.
    SetCanClose(true);
    CloseableUI::Close();
}

void IdleRewardUI::Hide() {
    if (IsOpen()) {
        // Set before closing, so that HoldsReward stays true and Open cannot replace the hidden
        // offer.
        isHiddenByShop = true;
        SetCanClose(true);
        SilentClose();
    }
}

void IdleRewardUI::ShowAfterShop() {
    // The offer stayed as it was meanwhile, and it is still the one to take: the time spent in the shop was played.
    if (std::exchange(isHiddenByShop, false)) {
        SetCanClose(false);
        openRoutine.Start(ShowWhenAdIsReady());
    }
}

void IdleRewardUI::ApplyNoBoost() {
    AnalyticsManager::IdleReward(false, IdleRewardSource::None, idleTime, adMultiplier);
    GameSession::Current()->IdleRewardManager().ApplyIdleReward(IdleRewardSource::None, true);
    Close();
}

// Reports the press itself, before the video. Closing is left to the callback, so a video that
// earns nothing leaves the offer open.
void IdleRewardUI::ApplyAdBoost() {
    AnalyticsManager::IdleReward(true, IdleRewardSource::Ad, idleTime, adMultiplier);
    GameSession::Current()->IdleRewardManager().PrepareIdleRewardBoost(Engine::WhileAlive(this, [this] { Close(); }));
}

// The price is passed as a function, so it is read when the confirmation asks for it. The reward
// is paid later, in ConfirmCurrencyBoost.
void IdleRewardUI::ApplyCurrencyBoost() {
    GameSession::Current()->PersistentUI()->CurrencyConfirmationUI()->ShowConfirmation(
        Terms::idle_gain_title(), Engine::Format(Terms::idle_gain_hard_currency_confirmation(), currencyMultiplier),
        [] { return Currency(IdleRewardManager::IdleRewardCurrencyCost(), CurrencyType::Hard); },
        Engine::WhileAlive(this, [this] { ConfirmCurrencyBoost(); }));
}

void IdleRewardUI::ConfirmCurrencyBoost() {
    // Payment comes before the reports, because it returns false when the player cannot afford the
    // boost, and credits that were not spent must not be reported as spent.
    if (GameSession::Current()->IdleRewardManager().ApplyIdleReward(IdleRewardSource::HardCurrency, true)) {
        AnalyticsManager::IdleReward(true, IdleRewardSource::HardCurrency, idleTime, currencyMultiplier);
        AnalyticsManager::HardCurrencySpent(HardCurrencySpentSource::IdleReward,
                                            IdleRewardManager::IdleRewardCurrencyCost());
    }
    Close();
}
