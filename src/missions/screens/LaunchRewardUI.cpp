/*
 * Fills a row of launch entries with the chests of the block that the launch count falls in. The
 * row's length is the block size. On activation the count is read from the game session, and each
 * entry is reset, given its chest if its launch has one, and lit if that launch is already made.
 */
#include "missions/screens/LaunchRewardUI.h"

#include "app/GameSession.h"
#include "engine/ui/Image.h"
#include "gamedata/databases/RewardDatabases.h"
#include "rewards/Rewards.h"

ENGINE_REGISTER(LaunchRewardEntryRewardUI);
ENGINE_REGISTER(LaunchRewardEntryUI);
ENGINE_REGISTER(LaunchRewardUI);

void LaunchRewardEntryRewardUI::Describe(Engine::Fields& fields) {
    fields("unlockedFill", unlockedFill);
    fields("lockedFill", lockedFill);
    fields("unlockedFrame", unlockedFrame);
    fields("lockedFrame", lockedFrame);
    fields("lockedTail", lockedTail);
    fields("fill", fill);
    fields("frame", frame);
    fields("tail", tail);
    fields("tailFrame", tailFrame);
    fields("glow", glow);
    fields("icon", icon);
}

void LaunchRewardEntryRewardUI::Setup(const Engine::Sprite* chest, bool locked) {
    fill->SetColor(locked ? lockedFill : unlockedFill);
    // The unlocked tail shares the fill's colour, while the locked one has a colour of its own.
    tail->SetColor(locked ? lockedTail : unlockedFill);
    frame->SetColor(locked ? lockedFrame : unlockedFrame);
    // Copies the frame, so the frame has to be coloured first.
    tailFrame->SetColor(frame->GetColor());
    glow->SetActive(!locked);
    icon->SetOverrideSprite(chest);
}

void LaunchRewardEntryUI::Describe(Engine::Fields& fields) {
    fields("upperReward", upperReward);
    fields("lowerReward", lowerReward);
    fields("glow", glow);
}

void LaunchRewardEntryUI::SetupItemReward(const Engine::Sprite* rewardSprite, bool upper, bool locked) {
    (upper ? upperReward : lowerReward)->Setup(rewardSprite, locked);
    upperReward->SetActive(upper);
    lowerReward->SetActive(!upper);
}

void LaunchRewardEntryUI::SetLocked(bool locked) {
    glow->SetActive(!locked);
}

// Hides both bubbles, so an entry whose launch has no reward keeps no chest from an earlier block.
void LaunchRewardEntryUI::Reset() {
    upperReward->SetActive(false);
    lowerReward->SetActive(false);
    glow->SetActive(false);
}

void LaunchRewardUI::OnActivate() {
    // Each activation clears the flag, so a caller that wants the full block sets it after showing
    // the row and then calls Setup again.
    showLastEntry = false;
    const auto session = GameSession::Current();
    Setup(session ? session->TotalRocketsLaunched() : 0);
}

void LaunchRewardUI::Setup(int rocketsCount) {
    const auto entries = GetAllInChildren<LaunchRewardEntryUI>(Engine::Search::IncludeInactive);
    const int blockSize = static_cast<int>(entries.size());
    const bool keepsFullBlock = showLastEntry && rocketsCount >= 1 && rocketsCount % blockSize == 0;
    // With five entries and 12 launches, two are won and the row shows launches 11 to 15. At 10
    // launches none are won and it shows the same row, unless the last entry is kept: then all
    // five are won and it shows 6 to 10.
    const int won = keepsFullBlock ? blockSize : rocketsCount % blockSize;

    for (int index = 0; const auto& entry : entries) {
        const int launch = rocketsCount - won + index + 1;
        const bool locked = index >= won;
        entry->Reset();
        if (const auto id = Rewards::GetLaunchReward(launch, false)) {
            const auto* chest = LootBoxObjectDatabase::Instance().GetById(*id);
            // Even positions go above the row. An odd one goes below only if the launch before it
            // has a chest as well; otherwise it also goes above.
            const bool upper = index % 2 == 0 || !Rewards::GetLaunchReward(launch - 1, false);
            entry->SetupItemReward(chest ? chest->icon : nullptr, upper, locked);
        }
        entry->SetLocked(locked);
        ++index;
    }
}
