/*
 * Draws one day of the calendar as a tile and lets the player claim it. Setup comes first: it
 * prepares the states, binds the click and shows what the row holds. SetState then makes the tile
 * past, present or future by its place relative to the next row. A click counts only in the
 * present state; GetReward takes the row from Rewards, has DailyRewardManager pay it and then
 * shows the feedback. It leaves the state as it is, so SetState has to be called again after a
 * claim.
 */
#include "rewards/daily/screens/DailyRewardItemUI.h"

#include "app/GameSession.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/text/Strings.h"
#include "foundation/text/TimeFormatter.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "production/Player.h"
#include "production/wallets/Currency.h"
#include "rewards/Rewards.h"
#include "rewards/daily/DailyRewardDatabase.h"
#include "rewards/daily/DailyRewardManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(PastState);
ENGINE_REGISTER(PresentState);
ENGINE_REGISTER(FutureState);
ENGINE_REGISTER(PresentStateUnavailable);
ENGINE_REGISTER(DailyRewardItemUI);

namespace {
// The divisor is a float because 127 / 255 in integers would be 0 instead of about 0.5.
constexpr Engine::Color HardCurrencyTextColor{127 / 255.0f, 1, 93 / 255.0f, 1};
}

Engine::Routine PresentStateUnavailable::CountDown() {
    const auto timeLeftText = GetInChildren<Engine::Label>(Engine::Search::IncludeInactive);
    // The session is fetched for each pass, so the countdown ends by itself when the session does.
    while (const auto session = GameSession::Current()) {
        timeLeftText->SetText(TimeFormatter::Format(session->Player().Rewards().DailyRewardTimeLeft()));
        co_await Engine::Seconds(1);
    }
}

void DailyRewardItemUI::Describe(Engine::Fields& fields) {
    fields("dayText", dayText);
    fields("rewardText", rewardText);
    fields("singleRewardContainer", singleRewardContainer);
    fields("multipleRewardContainers", multipleRewardContainers);
    fields("backgroundImage", backgroundImage);
    fields("raysImage", raysImage);
}

void DailyRewardItemUI::Setup(const DailyRewardDatabaseEntry& row) {
    states.Setup(Object());
    Get<Engine::Button>()->OnClick.Add(this, &DailyRewardItemUI::GetReward);
    dayText->SetText(Engine::Format(ScriptLocalization::Main::daily_rewards_screen_day_number(), row.day));

    const std::vector<std::string> itemIds = row.DailyRewards();
    // Credits go first: a row with both credits and items shows only the credits on its tile. A
    // row with neither credits nor a known class keeps the look it had.
    if (row.starCredits != 0) {
        ShowHardCurrency(row.starCredits);
    } else if (row.itemClass == ItemClasses::LootBox) {
        // A row of either item class must list at least one id, since at(0) throws on an empty
        // list.
        ShowLootBoxes(itemIds.at(0), static_cast<int>(itemIds.size()));
    } else if (row.itemClass == ItemClasses::IncomeBoost) {
        ShowIncomeBoost(itemIds.at(0));
    }
}

void DailyRewardItemUI::ShowHardCurrency(int starCredits) {
    rewardText->SetText("+" + NumberFormatter::ToSpacedThousandString(starCredits));
    rewardText->SetColor(HardCurrencyTextColor);
    ItemSpriteContainerManager::Current().SetCurrencySprite({starCredits, CurrencyType::Hard}, *singleRewardContainer);
    // Credits have no rarity of their own, so they borrow the colours of a common loot box.
    const RarityUIColorPalette& palette = ColorCollections::LootBox().Common();
    SetColors(palette.backgroundColor, palette.detailColor);
}

// Only the first id is looked at, so all boxes of a row are shown as that one. Three ids give its
// name followed by "(x3)".
void DailyRewardItemUI::ShowLootBoxes(const std::string& boxId, int count) {
    const auto& box = LootBoxCatalog::Instance().GenerateLootBox(boxId);
    const std::string name = StringUtils::ToLineCase(StringUtils::ToTitleCase(box.LocalizedName()));
    rewardText->SetText(count > 1 ? name + Engine::Format(" (x{0})", count) : name);

    // With more than one box all of the multiple containers are filled, whatever the count; the
    // exact number is only in the text.
    for (const auto& slot : count > 1 ? multipleRewardContainers : std::vector{singleRewardContainer}) {
        ItemSpriteContainerManager::Current().SetItemSprite(box, *slot);
    }
    const RarityUIColorPalette& palette = ColorCollections::LootBox().GetColorPaletteByRarity(box.ContainerData().tier);
    SetColors(palette.backgroundColor, palette.detailColor);
}

void DailyRewardItemUI::ShowIncomeBoost(const std::string& batteryId) {
    const IncomeBoostCatalogItem& battery = IncomeBoostCatalog::Instance().GenerateIncomeBoostItem(batteryId);
    rewardText->SetText(battery.LocalizedName());
    ItemSpriteContainerManager::Current().SetItemSprite(battery, *singleRewardContainer);
    // A battery colour without a palette leaves the tile's colours as they are.
    if (const BatteryUIColorPalette* palette = ColorCollections::Battery().GetColorPalette(battery.Data().color)) {
        SetColors(palette->backgroundColor, palette->glowColor);
    }
}

void DailyRewardItemUI::SetColors(Engine::Color background, Engine::Color rays) {
    backgroundImage->SetColor(background);
    raysImage->SetColor(rays);
}

// With a current index of 3, tile 2 is past, tile 4 is future, and tile 3 is present or still
// waiting, depending on the time. Once the last row is claimed the index is 0 again, so the first
// tile waits and all others are future.
void DailyRewardItemUI::SetState(int itemIndex, int currentRewardIndex) {
    if (itemIndex < currentRewardIndex) {
        states.ChangeState<PastState>();
    } else if (itemIndex > currentRewardIndex) {
        states.ChangeState<FutureState>();
    } else if (GameSession::Current()->Player().Rewards().IsRewardAvailable()) {
        states.ChangeState<PresentState>();
    } else {
        states.ChangeState<PresentStateUnavailable>();
    }
}

void DailyRewardItemUI::GetReward() {
    // The click is bound once for all states, so the tile has to check here that it is the one to
    // claim.
    if (!states.ActiveState().As<PresentState>()) {
        return;
    }
    const GameSession& session = *GameSession::Current();
    // The row comes from the schedule, not from what the tile was set up with, so the payment
    // follows the saved index.
    const DailyRewardDatabaseEntry* row = session.Player().Rewards().GetNextDailyReward();
    // A second click before the state is updated ends here, because the first one has already
    // moved the time on.
    if (!row) {
        return;
    }
    session.DailyRewardManager().Apply(*row, Get<Engine::RectTransform>()->ScreenRect().Center());
    PlaySound(&SoundEffectsManager::GainHardCurrency);
    AnalyticsManager::LoginRewardClaimed(row->day);

    // Unlike the tile, the feedback shows credits and items both if the row has both.
    if (row->starCredits != 0) {
        ItemEarnedFeedback::Current().ShowCurrency({row->starCredits, CurrencyType::Hard});
    }
    for (const std::string& itemId : row->DailyRewards()) {
        ItemEarnedFeedback::Current().ShowCatalogItem(itemId, 1);
    }
}
