/*
 * Fills the looks that a hangar's panel can take. Show is the way in: it writes the hangar's
 * texts, activates the object and stores what later callbacks read, so it has to run before them.
 * The locked look follows the wallet while the hangar can be bought. The unlocked look follows
 * income boosts and refreshes its figures about once a second while it is on screen. Both drop
 * their subscriptions when they are deactivated.
 */
#include "universe/screens/HangarUIStates.h"

#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "production/Player.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "ui/localization/LocalizedText.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(HiddenHangarUI);
ENGINE_REGISTER(NewHangarUI);
ENGINE_REGISTER(LockedHangarUI);
ENGINE_REGISTER(UnlockedHangarUI);

namespace {

constexpr const char* LockedText = "???";

std::string NameOf(HangarId hangar) {
    const HangarBalance& balance = *BalanceDatabase::Instance().GetHangarBalance(hangar);
    // A hangar without a name in its balance shows the placeholder, and the localized name is not
    // looked up.
    return balance.HangarName().empty() ? LockedText : balance.LocalizedHangarName();
}

} // namespace

void NewHangarUI::Describe(Engine::Fields& fields) {
    fields("hangarName", hangarName);
}

void NewHangarUI::Show(HangarId hangar) {
    hangarName->SetText(NameOf(hangar));
    SetActive(true);
}

void LockedHangarUI::Describe(Engine::Fields& fields) {
    fields("hangarName", hangarName);
    fields("priceText", priceText);
    fields("unlockRequirements", unlockRequirements);
    fields("button", button);
    fields("buySubstate", buySubstate);
    fields("waitingForLaunchSubstate", waitingForLaunchSubstate);
    fields("hideableElements", hideableElements);
    fields("notEnoughMoneyTint", notEnoughMoneyTint);
}

void LockedHangarUI::OnCreate() {
    button->OnClick.Add(this, &LockedHangarUI::OnClick);
}

void LockedHangarUI::OnDeactivate() {
    // Deactivation can also come while the game is being torn down, when there is no session to
    // reach the wallet through.
    if (const auto session = GameSession::Current()) {
        session->Player().SoftCurrencyWallet().OnChange.RemoveAll(this);
    }
}

void LockedHangarUI::Show(HangarId hangar) {
    balance = BalanceDatabase::Instance().GetHangarBalance(hangar);
    hangarName->SetText(NameOf(hangar));
    priceText->SetText(balance->UnlockCost().ToNiceString());
    SetActive(true);

    const bool isWaiting = EvaluateMissingRockets();
    // Just one of the two substates is active at a time: the missing launches come before the
    // price.
    waitingForLaunchSubstate->SetActive(isWaiting);
    buySubstate->SetActive(!isWaiting);

    auto& wallet = GameSession::Current()->Player().SoftCurrencyWallet();
    // Show can run again without a deactivation in between. Removing the handler first keeps it
    // from being added twice, and also ends the subscription when the hangar now shown still waits
    // for launches.
    wallet.OnChange.RemoveAll(this);
    if (!isWaiting) {
        wallet.OnChange.Add(this, &LockedHangarUI::OnMoneyChange);
        // The event reports later changes only, so the first tint has to be set by hand.
        OnMoneyChange(wallet.Current());
    }
}

bool LockedHangarUI::EvaluateMissingRockets() {
    // With 10 rockets required, 7 launched leave 3 and the plural text, and 9 leave 1 and the
    // singular. From 10 on the result is zero or less, and the requirement text is left untouched.
    const int missing = balance->RocketsToUnlock() - GameSession::Current()->TotalRocketsLaunched();
    if (missing <= 0) {
        return false;
    }
    const char* term =
        missing == 1 ? "Main/map_next_site_description_singular" : "Main/map_next_site_description_plural";
    unlockRequirements->SetText(LocalizedText(term).Format(missing));
    return true;
}

void LockedHangarUI::OnMoneyChange(Number coins) {
    // Having exactly the price is enough.
    const Engine::Color tint = coins >= balance->UnlockCost() ? Engine::Color::White() : notEnoughMoneyTint;
    for (const auto& element : hideableElements) {
        element->SetColor(tint);
    }
}

void LockedHangarUI::OnClick() {
    // The hangar is taken from the balance at the time of the tap, so a single subscription in
    // OnCreate serves whichever hangar was shown last. Whether the purchase goes through is
    // decided by the session.
    GameSession::Current()->UniverseMap()->UnlockHangar(balance->HangarId());
}

void UnlockedHangarUI::Describe(Engine::Fields& fields) {
    fields("selectedHeader", selectedHeader);
    fields("deselectedHeader", deselectedHeader);
    fields("idleRewardContainer", idleRewardContainer);
    fields("hangarName", hangarName);
    fields("rewardText", rewardText);
    fields("idleRewardText", idleRewardText);
    fields("cullingReferenceImage", cullingReferenceImage);
    fields("hangarObjectiveUI", hangarObjectiveUI);
}

void UnlockedHangarUI::OnActivate() {
    refreshRoutine.Start(RefreshEverySecond());
    IncomeBoostManager& boosts = IncomeBoostManager::Current();
    // A boost changes only the displayed rate at once; the earned amount catches up at the next
    // refresh.
    boosts.OnBoostActivated.Add(this, &UnlockedHangarUI::ShowRate);
    boosts.OnBoostExpired.Add(this, &UnlockedHangarUI::ShowRate);
}

void UnlockedHangarUI::OnDeactivate() {
    hangarObjectiveUI.Dispose();
    // The boost manager is asked for only while a session exists. Dispose above makes its own
    // check.
    if (GameSession::Current()) {
        IncomeBoostManager& boosts = IncomeBoostManager::Current();
        boosts.OnBoostActivated.RemoveAll(this);
        boosts.OnBoostExpired.RemoveAll(this);
    }
}

void UnlockedHangarUI::Show(HangarId hangar) {
    GameSession& session = *GameSession::Current();
    // This comes first because the rate, the headers and the refresh below all read the hangar
    // that it binds.
    hangarObjectiveUI.Setup(*session.GameInfoCache().Get(hangar));
    hangarName->SetText(NameOf(hangar));
    ShowRate();

    const bool isCurrent = hangarObjectiveUI.IsCurrentHangar();
    selectedHeader->SetActive(isCurrent);
    deselectedHeader->SetActive(!isCurrent);
    idleRewardContainer->SetActive(!isCurrent);
    // The refresh routine waits a second before its first pass, so without this call the panel
    // would appear with old figures.
    Refresh();
    SetActive(true);
}

void UnlockedHangarUI::ShowRate() {
    // The multiplier is applied here and not to the stored rate: 50 a second at a multiplier of 2
    // is shown as 100, and when the boost expires the same 50 can be used again.
    const Number rate = hangarObjectiveUI.MoneyRewardPerSecond() * ActiveHangar::IncomeMultiplier();
    idleRewardText->SetText(rate.ToNiceString() + "/s");
}

void UnlockedHangarUI::Refresh() {
    hangarObjectiveUI.ShowProgress();
    // Show hides the reward container for the hangar that the player is in, so its text needs no
    // update.
    if (!hangarObjectiveUI.IsCurrentHangar()) {
        rewardText->SetText(hangarObjectiveUI.IdleMoney().ToNiceString());
    }
}

bool UnlockedHangarUI::IsOnScreen() const {
    const Engine::Rect screen{.max = Engine::Vec2(Engine::Screen::Size())};
    // Only an empty overlap counts as off screen, so a panel that is partly over the edge is still
    // refreshed.
    return !cullingReferenceImage->Rectangle().ScreenRect().Intersection(screen).IsEmpty();
}

Engine::Routine UnlockedHangarUI::RefreshEverySecond() {
    while (true) {
        co_await Engine::Seconds(1);
        // A panel dragged out of view stops here. After ten seconds away it refreshes once on its
        // return, without making up for the passes that it missed.
        co_await Engine::Until([this] { return IsOnScreen(); });
        Refresh();
    }
}
