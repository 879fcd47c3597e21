/*
 * The two looks of a work area's button share a base that listens to the coin wallet and refreshes
 * whichever look is on show. Setup must hand over the area first, because the refresh is skipped
 * without one. It is also skipped while the object is inactive, and activation runs it again, so a
 * hidden look catches up when it appears. The locked look turns a click into an unlock, and the
 * unlocked one turns holding into single-level upgrades.
 */
#include "production/screens/world/WorkAreaButtonStates.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIBottleneckIndicator.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/widgets/ButtonBehaviourUI.h"
#include "ui/widgets/ButtonClickRepeater.h"

ENGINE_REGISTER(WorkAreaLockedStateUI);
ENGINE_REGISTER(WorkAreaUnlockedStateUI);

namespace {

SoftCurrencyManager& Coins() {
    return GameSession::Current()->Player().SoftCurrencyWallet();
}

} // namespace

void WorkAreaUpgradeButtonBaseStateUI::Setup(BaseWorkArea& area) {
    workArea = area;
    Coins().OnChange.Add(this, &WorkAreaUpgradeButtonBaseStateUI::FollowMoney);
    // The event reports later changes only, so the first state is worked out here.
    FollowMoney();
}

void WorkAreaUpgradeButtonBaseStateUI::FollowMoney() {
    // Activation can come before Setup, when there is no area to ask for a price.
    if (workArea && IsActiveInHierarchy()) {
        OnMoneyChange();
    }
}

void WorkAreaLockedStateUI::Describe(Engine::Fields& fields) {
    fields("priceText", priceText);
    fields("button", button);
}

void WorkAreaLockedStateUI::OnCreate() {
    button->OnClick.Add(this, [this] {
        // The subscription outlives the locked look, so without this check a click that still
        // reached the button would call Unlock again.
        if (IsActiveSelf()) {
            WorkArea()->Unlock();
        }
    });
}

void WorkAreaLockedStateUI::OnDeactivate() {
    // The last refresh may have disabled the button, and no refresh of this state runs once it is
    // inactive.
    button->SetInteractable(true);
}

void WorkAreaLockedStateUI::Setup(BaseWorkArea& area) {
    WorkAreaUpgradeButtonBaseStateUI::Setup(area);
    RefreshUnlockCost();
}

void WorkAreaLockedStateUI::RefreshUnlockCost() {
    // Earth's first stations cost less than a coin, and a price that reads "0.00" would look free.
    priceText->SetText(WorkArea()->UnlockCost().ToNiceString(false));
    FollowMoney();
}

void WorkAreaLockedStateUI::OnMoneyChange() {
    button->SetInteractable(Coins().Current() >= WorkArea()->UnlockCost());
}

void WorkAreaUnlockedStateUI::Describe(Engine::Fields& fields) {
    fields("bottleneckIndicator", bottleneckIndicator);
    fields("upgradeAvailableIndicator", upgradeAvailableIndicator);
    fields("upgradeAvailableIndicatorSprites", upgradeAvailableIndicatorSprites);
    fields("levelText", levelText);
    fields.Optional("textHeightOffset", textHeightOffset);
}

void WorkAreaUnlockedStateUI::OnCreate() {
    textDefaultPosition = levelText->Rectangle().AnchoredPosition();
    const auto clickRepeater = Get<ButtonClickRepeater>();
    clickRepeater->OnClick.Add(this, [this] { GetInParents<WorkAreaUI>()->OnClick(); });
    clickRepeater->OnRepeatClick.Add(this, &WorkAreaUnlockedStateUI::OnRepeatClick);
    clickRepeater->OnRepeatClickEnd.Add(this, &WorkAreaUnlockedStateUI::OnEndRepeatClick);
}

void WorkAreaUnlockedStateUI::Setup(BaseWorkArea& area) {
    WorkAreaUpgradeButtonBaseStateUI::Setup(area);
    bottleneckIndicator->Setup(area);
    area.OnLevelUpgrade.Add(this, &WorkAreaUnlockedStateUI::OnLevelUpdate);
    OnLevelUpdate();
}

void WorkAreaUnlockedStateUI::OnMoneyChange() {
    const auto& thresholds = Settings::UpgradeWorkArea::MIN_UPGRADES_PER_INDICATOR;
    // Counts the thresholds at or below the number of affordable levels, so the thresholds must be
    // in ascending order. With thresholds of 1, 10 and 50, say, 12 levels give 2 and pick the
    // sprite at index 1. Each threshold needs a sprite, since at() throws past the end.
    const auto reached = std::ranges::upper_bound(thresholds, WorkArea()->MaxUpgradeAmount()) - thresholds.begin();
    upgradeAvailableIndicator->Object().Parent()->SetActive(reached > 0);
    if (reached > 0) {
        upgradeAvailableIndicator->SetSprite(
            upgradeAvailableIndicatorSprites.at(static_cast<std::size_t>(reached - 1)));
    }
}

void WorkAreaUnlockedStateUI::OnLevelUpdate() {
    levelText->SetText(std::to_string(WorkArea()->Level()));
}

void WorkAreaUnlockedStateUI::OnRepeatClick() {
    // The offset is added to the stored position, not the present one, so repeated calls don't
    // push the text ever higher.
    levelText->Rectangle().SetAnchoredPosition(textDefaultPosition + Engine::Vec2(0, textHeightOffset));
    if (WorkArea()->UpgradeFloor(1)) {
        PlaySound(&SoundEffectsManager::UpgradeButtonShort);
    }
}

void WorkAreaUnlockedStateUI::OnEndRepeatClick() {
    levelText->Rectangle().SetAnchoredPosition(textDefaultPosition);
}
