/*
 * Carries out what many tutorial steps ask of the running game: showing parts of the HUD, locking
 * input, halting production, moving the camera and giving coins. It keeps no state of its own;
 * each call goes through the current session, hangar or HUD, so these must exist when it is made.
 * The back key setting doubles as a lock between steps: while it is off, IsCalm is false, and so
 * is IsHangarInView, which builds on it.
 */
#include "tutorial/Stage.h"

#include "boosts/batteries/screens/TotalMultiplierUI.h"
#include "engine/ui/Button.h"
#include "missions/EndGameModel.h"
#include "missions/screens/LaunchRocketUI.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "missions/screens/RocketUI.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "production/screens/world/UnderConstructionWorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "ui/hud/ICommandTableTab.h"
#include "ui/hud/OpenSettingsButton.h"
#include "ui/stack/CloseableUIManager.h"

namespace Stage {
namespace {

void SetShown(HudPart part, bool isShown) {
    switch (part) {
    case HudPart::SoftCurrency: return Hud().SoftCurrencyUI()->SetActive(isShown);
    case HudPart::HardCurrency: return Hud().HardCurrencyUI()->SetActive(isShown);
    case HudPart::AdCurrency: return Hud().AdCurrencyUI()->SetActive(isShown);
    case HudPart::Multiplier: return Hud().TotalMultiplierUI()->SetActive(isShown);
    case HudPart::Settings: return Hud().OpenSettingsButton()->SetActive(isShown);
    case HudPart::Objective: return Hud().ObjectiveManagerUI()->SetActive(isShown);
    case HudPart::CommandTable: return Tabs().SetActive(isShown);
    }
}

} // namespace

void Show(std::initializer_list<HudPart> parts) {
    for (const HudPart part : parts) {
        SetShown(part, true);
    }
}

void Hide(std::initializer_list<HudPart> parts) {
    for (const HudPart part : parts) {
        SetShown(part, false);
    }
}

void ShowOnly(std::initializer_list<HudPart> parts) {
    using enum HudPart;
    // This list has to name every HudPart, because a part left out would keep its old state.
    // ShowOnly({Multiplier}) shows the multiplier and hides the other six; an empty list hides
    // them all.
    for (const HudPart part : {SoftCurrency, HardCurrency, AdCurrency, Multiplier, Settings, Objective, CommandTable}) {
        SetShown(part, std::ranges::count(parts, part) > 0);
    }
}

void SetBackKeyEnabled(bool enabled) {
    Hud().CloseableUIManager()->SetHandleBackButton(enabled);
}

void SetTabsInteractable(bool interactable) {
    for (const auto& tab : Tabs().AllTabs()) {
        tab->SetInteractable(interactable);
    }
}

Engine::Button& LaunchButton() {
    return *Hud().ObjectiveManagerUI()->LaunchRocketUI()->RocketLaunchButton();
}

void SetWorking(bool working) {
    for (const auto& area : Mission().AllWorkAreas()) {
        // Auto work is switched along with the current work, so that a stopped area does not set
        // off again by itself.
        area->SetAutoWork(working);
        if (working) {
            area->MakeWorkersWork();
        } else {
            area->StopWork();
        }
    }
}

Engine::Ref<UnderConstructionWorkAreaUI> PayloadUI() {
    for (const auto& [area, element] : HangarScreen().AreaUiDictionary()) {
        // Entries without an area are passed over, and the first payload found is the answer.
        if (area && area->IsPayload()) {
            return element.As<UnderConstructionWorkAreaUI>();
        }
    }
    return nullptr;
}

void MoveCameraToTop(bool enableDragOnEnd) {
    // The animation is only used on an active camera. Otherwise the camera jumps to the top, and
    // enableDragOnEnd has no effect.
    if (Camera().IsActiveAndEnabled()) {
        Camera().AnimateToPosition(Camera().Bounds()->SafeTop()->Position(), enableDragOnEnd);
    } else {
        Camera().MoveToTop();
    }
}

void BringIntoView(const BaseWorkArea& area) {
    // The rocket's screen, the area's element and its button may each be missing. The camera then
    // goes by the area's pivot alone.
    const auto element = Hangar().RocketUI() ? Hangar().RocketUI()->ElementOf(area) : nullptr;
    const auto button = element ? element->UpgradeButton() : nullptr;
    Hangar().CameraManager()->CameraDrag()->BringIntoView(
        area.UiPivotAreaUpgrade()->Position(), button ? Engine::Ref<Engine::SceneObject>(button->Object()) : nullptr);
}

bool IsAt(ObjectiveStateEnum objective) {
    const auto state = Mission().CurrentState();
    // Between states there may be no current one, which counts as being at none.
    return state && state->State() == objective;
}

bool AreResultsPending() {
    return !Session().EndGameModel().CollectedRewards();
}

bool IsCalm() {
    // The back key is read here as a sign that another step has called SetBackKeyEnabled(false),
    // so a step that takes the screen over must turn it on again when it is done.
    return Hud().IsActiveInHierarchy() && Hud().CloseableUIManager()->HandleBackButton() && !AreResultsPending() &&
           !IsAt(ObjectiveStateEnum::MissionEndObjectiveState) && !Map().IsOpening();
}

bool IsHangarInView() {
    return IsCalm() && !Hud().CloseableUIManager()->AnyCloseableOpen();
}

// CloseAll runs as many times as there were screens at the start, not until none is left: with
// three open it is called three times, and a screen that refuses to close cannot keep the loop
// going.
void ReturnToHangar() {
    CloseableUIManager& screens = *Hud().CloseableUIManager();
    // Counted, because a screen may refuse.
    for (int open = screens.OpenCloseableCount(); open > 0; --open) {
        screens.CloseAll();
    }
}

float BuildRatio() {
    // IsAt also makes sure that there is a current state, so the chain behind it is followed only
    // during the build.
    return IsAt(ObjectiveStateEnum::RocketBuildObjectiveState)
               ? Mission().CurrentState()->CurrentSubObjectiveState()->CurrentObjective()->CompletionRatio()
               : 0;
}

void GiveCoins(Number amount) {
    Coins().EarnSilent(amount, CurrencyEarnSource::Tutorial);
}

void TopUpCoinsTo(Number price) {
    // With 30 coins and a price of 100 this gives 70; with 100 or more it gives nothing, so coins
    // are never taken away.
    if (Coins().Current() < price) {
        GiveCoins(price - Coins().Current());
    }
}

} // namespace Stage
