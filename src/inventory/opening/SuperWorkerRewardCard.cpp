/*
 * Fills a leader's full and small cards from the inventory and the collection centre. The shared
 * Setup() finds the leader and writes the amount won, so both subclasses call it before they touch
 * the worker. The full card then waits for its positioning clip, whose end starts ShowProgress()
 * and its chain of stages; the small card picks its bar in Setup() and runs no stages.
 */
#include "inventory/opening/SuperWorkerRewardCard.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "inventory/Inventory.h"
#include "leaders/CollectionCenter.h"
#include "leaders/collection/SuperWorkerFaceUI.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(SuperWorkerRewardCard);
ENGINE_REGISTER(SuperWorkerRewardCardResumed);

void BaseSuperWorkerRewardCard::Describe(Engine::Fields& fields) {
    // Also registers the clip's callback, without which the full card would never start its
    // stages.
    RewardCard::Describe(fields);
    fields("face", face);
    fields("badgeCountText", badgeCountText);
}

void BaseSuperWorkerRewardCard::Setup(const std::string& instanceId, int cardsEarned) {
    const std::string workerId = Inventory::Current().GetByInstanceId(instanceId)->itemId;
    worker = &GameSession::Current()->CollectionCenter()->GetSuperWorkerInfo(workerId);
    totalEarned = cardsEarned;
    face->Setup(*worker);
    badgeCountText->SetText(Engine::Format(WORKER_AMOUNT, totalEarned));
}

void SuperWorkerRewardCard::Describe(Engine::Fields& fields) {
    BaseSuperWorkerRewardCard::Describe(fields);
    fields("levelText", levelText);
}

void SuperWorkerRewardCard::Setup(const std::string& instanceId, int cardsEarned) {
    BaseSuperWorkerRewardCard::Setup(instanceId, cardsEarned);
    // A locked leader has no level to show, so the label says so instead.
    levelText->SetText(worker->IsUnlocked() ? SuperWorkerFaceUI::LevelText(worker->Level())
                                            : ScriptLocalization::Main::collection_locked());
    // A new machine, because the old one would not show again the state that the last leader ended in.
    states = ManualStateMachine<SuperWorkerRewardCardState>(Object());
}

template <class State>
Engine::Routine SuperWorkerRewardCard::PlayState() {
    SuperWorkerRewardCardState& state = *states.ChangeState<State>();
    // Not a coroutine itself: it hands on the state's routine for ShowProgress() to await.
    // Animate() takes the leader by value, so the stage works on its own copy.
    return state.Animate(*worker, totalEarned);
}

Engine::Routine SuperWorkerRewardCard::ShowProgress() {
    if (worker->IsMaxLevel()) {
        co_await PlayState<SuperWorkerRewardCardStateMaxLevel>();
    } else {
        co_await PlayState<SuperWorkerRewardCardStateInProgress>();
        // With too few cards for the goal the story ends here, and the filled part of the bar
        // stays on show.
        if (!worker->IsComplete()) {
            co_return;
        }
        co_await PlayState<SuperWorkerRewardCardStateComplete>();
    }
    // Reached by leaders at the highest level and by those past their goal. Uses the uncapped
    // count, since cards beyond the cap are the ones paid out.
    if (worker->CurrentCardAmount() >= worker->MaxCardAmount()) {
        co_await PlayState<SuperWorkerRewardCardStateHardCurrency>();
    }
}

void SuperWorkerRewardCardResumed::Describe(Engine::Fields& fields) {
    BaseSuperWorkerRewardCard::Describe(fields);
    fields("blueFillBar", blueFillBar);
    fields("greenFillBar", greenFillBar);
    fields("yellowFillBar", yellowFillBar);
}

void SuperWorkerRewardCardResumed::Setup(const std::string& instanceId, int cardsEarned) {
    BaseSuperWorkerRewardCard::Setup(instanceId, cardsEarned);
    // The blue bar is for leaders still short of their goal; its value is set only then, as the
    // others have no fraction to show.
    const bool isCollecting = !worker->IsMaxLevel() && !worker->IsComplete();
    yellowFillBar->SetActive(worker->IsMaxLevel());
    greenFillBar->SetActive(worker->IsReadyToUpgrade());
    blueFillBar->SetActive(isCollecting);
    if (isCollecting) {
        // Both counts are cast first, as whole-number division would give 0 for 30 of 50 cards
        // instead of 0.6.
        blueFillBar->SetValue(static_cast<float>(worker->CurrentCardAmountCapped()) /
                              static_cast<float>(worker->GoalCardAmount()));
    }
}
