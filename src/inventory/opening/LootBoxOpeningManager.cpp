/*
 * Steps through the prizes of one box and ends with all of them together. Play() places the box
 * and calls GetNextReward(), which starts one routine per prize and, when none is left, the
 * overview. The routines decide when the next tap counts by setting the tap action, so taps during
 * an animation do nothing. With three prizes, Play() shows the first, two taps show the others and
 * a third brings the overview, after which a tap leaves.
 */
#include "inventory/opening/LootBoxOpeningManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "gamedata/databases/RewardDatabases.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/opening/CardContainer.h"
#include "inventory/opening/ConsolidatedRewards.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(LootBoxOpeningManager);

void LootBoxOpeningManager::Describe(Engine::Fields& fields) {
    fields("clickArea", clickArea);
    fields("lootBoxParent", lootBoxParent);
    fields("lootBoxName", lootBoxName);
    fields("remainingCardsContainer", remainingCardsContainer);
    fields("remainingCards", remainingCards);
    fields("tapHint", tapHint);
    fields("cardContainer", cardContainer);
}

void LootBoxOpeningManager::OnCreate() {
    // The search includes inactive objects, so the overview is found even if the scene is saved
    // with it switched off.
    consolidatedRewards = GetInChildren<ConsolidatedRewards>(Engine::Search::IncludeInactive);
    consolidatedRewards->SetActive(false);
    clickArea->OnClick.Add(this, &LootBoxOpeningManager::HandleTap);
}

void LootBoxOpeningManager::Play(const std::string& lootBoxId, RewardMap rewards, const std::string& title) {
    PlaceBox(lootBoxId);
    // Comes after PlaceBox(), which writes the box's own name into the same label.
    if (!title.empty()) {
        lootBoxName->SetText(title);
    }
    rewardItems = std::move(rewards);
    rewardsObtained = 0;
    PlaySound(&SoundEffectsManager::LootBoxStart);
    OnSceneStart.Raise();
    GetNextReward();
}

void LootBoxOpeningManager::PlaceBox(const std::string& lootBoxId) {
    // The prizes are the player's already, so they are shown even if the box cannot be.
    const LootBoxObjectDatabaseEntry* look = LootBoxObjectDatabase::Instance().GetById(lootBoxId);
    // Leaves the animator as it was, which is null on a first Play(); GetNextReward() checks for
    // that before it triggers a reopening.
    if (!look) {
        Engine::Log::Error("The loot box {} has no model.", lootBoxId);
        return;
    }
    lootBoxAnimator = look->lootBoxTemplate.Instantiate(lootBoxParent)->Get<Engine::Animator>();
    lootBoxName->SetText(CatalogDatabase::Instance().GetCatalogItem(lootBoxId).LocalizedName());
}

void LootBoxOpeningManager::HandleTap() {
    if (tapAction == TapAction::NextReward) {
        GetNextReward();
    } else if (tapAction == TapAction::Leave) {
        OnSceneEnd.Raise();
    }
}

void LootBoxOpeningManager::SetTapAction(TapAction action) {
    tapAction = action;
    tapHint->SetActive(action != TapAction::Nothing);
}

void LootBoxOpeningManager::GetNextReward() {
    // Blocks taps until the routine started below allows them, so that two routines cannot run
    // over each other.
    SetTapAction(TapAction::Nothing);
    // An empty set of prizes fails this test at once and goes straight to the overview.
    const bool hasNext = rewardsObtained < rewardItems.size();
    remainingCardsContainer->SetActive(hasNext);
    cardContainer->SetChildrenActive(false);
    if (!hasNext) {
        StartRoutine(ShowConsolidatedRewards());
        return;
    }

    // Must be worked out before the index is raised below, as it also picks the delay.
    const bool isFirst = rewardsObtained == 0;
    if (!isFirst && lootBoxAnimator) {
        lootBoxAnimator->SetTrigger(LOOTBOX_ANIMATOR_REOPEN_TRIGGER);
    }
    StartRoutine(ShowCard(rewardItems[rewardsObtained++], isFirst ? FIRST_OPENING_TIME : SEQUENTIAL_OPENING_TIME));
    // The index has already moved on, so the first of three prizes reads 1/3 and not 0/3.
    remainingCards->SetText(
        Engine::Format(REMAINING_CARDS_TEXT, static_cast<int>(rewardsObtained), static_cast<int>(rewardItems.size())));
}

Engine::Routine LootBoxOpeningManager::ShowCard(ItemCount reward, float delay) {
    const Engine::Ref<RewardCard> card = cardContainer->GetFullCard(reward.id);
    card->Setup(reward.id, reward.count);
    // The first card waits 1.5 seconds for the box, later ones 0.05. With the pause after Show(),
    // taps count again after about 1.55 and 0.1 seconds.
    co_await Engine::Seconds(delay);
    card->Show();
    PlaySound(&SoundEffectsManager::LootBoxOpen);
    co_await Engine::Seconds(OPEN_NEXT_PAUSE);
    SetTapAction(TapAction::NextReward);
}

Engine::Routine LootBoxOpeningManager::ShowConsolidatedRewards() {
    consolidatedRewards->Setup(rewardItems);
    consolidatedRewards->Show();
    // For five cards this is 5 * 0.1 + 0.5 = 1 second.
    co_await Engine::Seconds(consolidatedRewards->Interval());
    // Set before the event, so that its listeners find the leaving tap already in force.
    SetTapAction(TapAction::Leave);
    OnPrizeOverview.Raise();
}
