/*
 * Fills the offer popup from one prize, counts down to closing it, and pays the prize out. Setup
 * stores the prize first, since the picture, the texts, the bonus and the payout all read it, and
 * starts the countdown last. Opening the confirmation stops the countdown and cancelling it starts
 * the routine again, with the remaining seconds kept in a member between the two.
 */
#include "rewards/random/screens/RandomRewardsPopupUI.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/TimeFormatter.h"
#include "inventory/catalog/CatalogItem.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "rewards/random/RandomRewardManager.h"
#include "services/analytics/AnalyticsSources.h"
#include "services/remote/RemoteSettings.h"
#include "store/ads/AdSource.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(RandomRewardsPopupUI);

RandomRewardsPopupUI::RandomRewardsPopupUI()
    : VisitOfferPopupUI(AdSource::RandomReward, HardCurrencySpentSource::RandomReward) {}

void RandomRewardsPopupUI::Describe(Engine::Fields& fields) {
    // Without this call the base class's own fields would be missing from the description.
    VisitOfferPopupUI::Describe(fields);
    fields("rewardDescriptionText", rewardDescriptionText);
    fields("timerText", timerText);
    fields("hardCurrencyReward", hardCurrencyReward);
    fields("softCurrencyReward", softCurrencyReward);
    fields("genericReward", genericReward);
    fields("laikaBoost", laikaBoost);
    fields("laikaBoostText", laikaBoostText);
    fields("textStrikethrough", textStrikethrough);
}

void RandomRewardsPopupUI::Setup(const RandomRewardPrize& newPrize, bool isFree) {
    prize = newPrize;
    SetupPicture();
    // The offer names the base reward; the confirmation body and the currency feedback use the
    // full one.
    rewardDescriptionText->SetText(isFree ? prize->BaseRewardText() : Description(prize->BaseReward()));
    ShowOffer(isFree, RemoteSettings::RandomRewards::CustomPrice.Value().get());
    SetupLaikaBonus();

    closeTimer = RemoteSettings::RandomRewards::PopupAutoCloseTimer.Value();
    StartCloseTimer();
}

void RandomRewardsPopupUI::SetupPicture() {
    // The prize type selects one of the three pictures, and the other two are switched off, so a
    // second Setup leaves no old picture behind.
    hardCurrencyReward->SetActive(prize->Type() == RandomRewardPrizeType::HardCurrency);
    softCurrencyReward->SetActive(prize->Type() == RandomRewardPrizeType::SoftCurrency);
    genericReward->SetActive(prize->Type() == RandomRewardPrizeType::DropTable);
    if (const CatalogItem* item = prize->RewardCatalogItem()) {
        ItemSpriteContainerManager::Current().SetItemSprite(*item, *genericReward);
    }
}

void RandomRewardsPopupUI::SetupLaikaBonus() {
    laikaBoost->SetActive(prize->HasBonus());
    textStrikethrough->SetActive(prize->HasBonus());
    if (prize->HasBonus()) {
        laikaBoostText->SetText(prize->RewardText());
        // The new text must be laid out before its width is read. The line is then a tenth wider
        // than the text: 200 becomes 220.
        Engine::RectTransform::UpdateLayouts();
        textStrikethrough->SetSize({laikaBoostText->RenderedWidth() * 1.1f, textStrikethrough->Height()});
    }
}

std::string RandomRewardsPopupUI::Description(const Number& amount) const {
    using namespace ScriptLocalization;
    // An item's roll means nothing, so the item goes by its name, which for a battery is only a duration.
    const CatalogItem* item = prize->RewardCatalogItem();
    // For an item the amount is ignored, so the offer and the confirmation read alike.
    std::string what = item ? prize->RewardText() : amount.ToNiceString();
    if (item && item->itemClass == ItemClasses::IncomeBoost) {
        what += " " + Main::boost_item_battery();
    }
    return Engine::Format(Main::bonus_reward_description(), what);
}

std::string RandomRewardsPopupUI::ConfirmationTitle() const {
    return ScriptLocalization::Main::bonus_reward_title();
}

void RandomRewardsPopupUI::StartCloseTimer() {
    // Keeps a second countdown from running beside the first, which would take two seconds off at
    // a time.
    if (closeTimerRoutine.CanStart()) {
        closeTimerRoutine.Start(CloseTimer());
    }
}

Engine::Routine RandomRewardsPopupUI::CloseTimer() {
    // Zero is shown for a second too: from 3 the label reads 3, 2, 1, 0 and the popup closes after
    // four seconds. The count drops before the wait, so a countdown stopped while it shows 2
    // resumes at 1.
    while (closeTimer >= 0) {
        timerText->SetText(TimeFormatter::FormatSingleUnit(closeTimer--));
        co_await Engine::Seconds(1);
    }
    Close();
}

void RandomRewardsPopupUI::ApplyReward() {
    GameSession::Current()->RandomRewardManager()->RewardPlayerWithPrize(*prize);
    // Only the currencies get their feedback here; a drop table prize is just handed to the
    // manager.
    if (prize->Type() != RandomRewardPrizeType::DropTable) {
        const bool isHard = prize->Type() == RandomRewardPrizeType::HardCurrency;
        ItemEarnedFeedback::Current().ShowCurrency({prize->Reward(), isHard ? CurrencyType::Hard : CurrencyType::Soft});
    }
}
