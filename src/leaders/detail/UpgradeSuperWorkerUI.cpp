/*
 * Runs the level-up show as a chain of phases. Show fills in the texts and activates the object,
 * which makes OnActivate reset the phase and hide the rows. Events of the intro clip then start
 * two routines: one drains the card counter, the other counts the rows one by one, pauses and ends
 * in the Finished phase. SkipPhase reads the same phase to decide what a tap does, so each routine
 * has to keep it up to date.
 */
#include "leaders/detail/UpgradeSuperWorkerUI.h"

#include "app/GameSession.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "leaders/LeaderBalances.h"
#include "leaders/collection/SuperWorkerFaceUI.h"
#include "leaders/detail/SuperWorkerStatsUpgradeInfoUI.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/SceneTransitionsUI.h"

ENGINE_REGISTER(UpgradeSuperWorkerUI);

void UpgradeSuperWorkerUI::Show(const ISuperWorkerInfo& info) {
    // The level has already risen, so a leader now at level 5 is compared with the balance of
    // level 4. Both balances are kept as pointers and must stay valid until the count is over.
    previousBalance = &LeaderBalances::At(info.Id(), info.Level() - 1);
    currentBalance = &info.CurrentBalance();
    face->Setup(info);
    levelText->SetText(SuperWorkerFaceUI::LevelText(info.Level() - 1));
    nextLevelText->SetText(SuperWorkerFaceUI::LevelText(info.Level()));
    // Needs previousBalance, whose cost is also the total: a step of 20 cards starts as "20/20".
    ShowCards(previousBalance->CardUpgradeCost());

    SetActive(true);
    OnStart.Raise();
    PlaySound(&SoundEffectsManager::CardUpgrade);
}

void UpgradeSuperWorkerUI::Hide() {
    // The check keeps OnEnd from being raised again when the screen is already hidden.
    if (IsActiveInHierarchy()) {
        SetActive(false);
        OnEnd.Raise();
    }
}

void UpgradeSuperWorkerUI::SkipPhase() {
    switch (phase) {
    case Phase::Intro:
        Get<Engine::Animator>()->Play(ANIM_STATE_NAME, 1);
        // Jumping to the clip's end passes over the event in its middle.
        HandleProgressAnimationBarStart();
        break;
    case Phase::Stats: currentInfo->EndAnimation(); break;
    // A tap in the second after the last row does nothing, so it can't close the screen early.
    case Phase::Pause: break;
    case Phase::Finished: Hide(); break;
    }
}

void UpgradeSuperWorkerUI::Describe(Engine::Fields& fields) {
    fields("fullscreenButton", fullscreenButton);
    fields("face", face);
    fields("levelText", levelText);
    fields("nextLevelText", nextLevelText);
    fields("progressText", progressText);
    fields("continueHint", continueHint);
    fields("skillDuration", skillDuration);
    fields("productionPerSecond", productionPerSecond);
    fields("upgradeCost", upgradeCost);
    fields("workCycle", workCycle);
    fields.Action("HandleProgressAnimationBarStart", this, &UpgradeSuperWorkerUI::HandleProgressAnimationBarStart);
    fields.Action("HandleInitialAnimationPhaseComplete", this,
                  &UpgradeSuperWorkerUI::HandleInitialAnimationPhaseComplete);
}

void UpgradeSuperWorkerUI::OnCreate() {
    fullscreenButton->OnClick.Add(this, &UpgradeSuperWorkerUI::SkipPhase);
}

void UpgradeSuperWorkerUI::OnActivate() {
    phase = Phase::Intro;
    hasDrainedCards = false;
    continueHint->SetActive(false);
    // Each row is shown again by its own StartStatsBounceRoutine when its turn comes.
    for (const auto& row : {skillDuration, productionPerSecond, upgradeCost, workCycle}) {
        row->SetShown(false);
    }
    GameSession::Current()->PersistentUI()->SetActive(false);
    GameSession::Current()->SceneTransition()->FadeOut();
}

void UpgradeSuperWorkerUI::OnDeactivate() {
    // The session may already be gone when the scene is torn down.
    if (const auto session = GameSession::Current()) {
        session->PersistentUI()->SetActive(true);
        session->SceneTransition()->FadeOut();
    }
}

void UpgradeSuperWorkerUI::HandleProgressAnimationBarStart() {
    // Both the clip event and a skipped intro lead here; the flag lets only the first of them
    // start the drain.
    if (!std::exchange(hasDrainedCards, true)) {
        StartRoutine(DrainCards());
    }
}

void UpgradeSuperWorkerUI::HandleInitialAnimationPhaseComplete() {
    // The phase check starts the count once for each showing, even if the clip event comes again.
    if (phase == Phase::Intro) {
        phase = Phase::Stats;
        StartRoutine(CountStats());
    }
}

void UpgradeSuperWorkerUI::ShowCards(int cards) {
    progressText->SetText(fmt::format("{}/{}", cards, previousBalance->CardUpgradeCost()));
}

Engine::Routine UpgradeSuperWorkerUI::DrainCards() {
    const auto goal = static_cast<float>(previousBalance->CardUpgradeCost());
    for (float elapsed = 0; elapsed <= PROGRESS_BAR_ANIMATION_DURATION; elapsed += Engine::Time::Delta()) {
        // The cast drops the fraction: with 20 cards, 0.4 of the 0.8 seconds leaves half, so
        // "10/20".
        ShowCards(static_cast<int>(goal * (1 - elapsed / PROGRESS_BAR_ANIMATION_DURATION)));
        co_await Engine::NextFrame();
    }
    // The last frame of the loop seldom falls on the exact end, so zero is written here.
    ShowCards(0);
}

Engine::Routine UpgradeSuperWorkerUI::CountStats() {
    co_await CountStat(skillDuration, previousBalance->AbilityDuration(), currentBalance->AbilityDuration());
    co_await CountPassive(productionPerSecond, PassiveAbilityId::Production);
    co_await CountPassive(upgradeCost, PassiveAbilityId::UpgradeCost);
    co_await CountPassive(workCycle, PassiveAbilityId::WorkCycle);

    phase = Phase::Pause;
    co_await Engine::Seconds(1);
    phase = Phase::Finished;
    continueHint->SetActive(true);
    OnAnimationEnd.Raise();
}

Engine::Routine UpgradeSuperWorkerUI::CountStat(Engine::Ref<SuperWorkerStatsUpgradeInfoUI> row, float from, float to) {
    // SkipPhase ends the row held here, so it must be set before the count begins.
    currentInfo = row;
    // On an unlock the percentage rows take no steps and hide their increase.
    // StatsUpgradeInfoDuration ignores the flag and still counts its seconds.
    const bool isUnlock = previousBalance->Level() == 0;
    co_await row->StartStatsBounceRoutine(from, to, isUnlock);
    PlaySound(&SoundEffectsManager::CardShowStats);
}

Engine::Routine UpgradeSuperWorkerUI::CountPassive(Engine::Ref<SuperWorkerStatsUpgradeInfoUI> row,
                                                   PassiveAbilityId id) {
    return CountStat(row, LeaderBalances::PassiveBonus(*previousBalance, id),
                     LeaderBalances::PassiveBonus(*currentBalance, id));
}
