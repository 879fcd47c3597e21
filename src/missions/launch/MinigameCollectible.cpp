/*
 * Runs one target from its spawn to its removal. Setup gives it a place and a reward, then taps
 * fill the bar while Tick counts its life, and whichever gets there first starts Resolve. Resolve
 * reports the outcome, pays if the target was completed, and destroys the object after its leaving
 * animation.
 */
#include "missions/launch/MinigameCollectible.h"

#include "app/GameSession.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/RectTransformExtensions.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "production/Player.h"
#include "store/piggybank/PiggyBankManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/bars/ContinuousFillBarUI.h"

ENGINE_REGISTER(MinigameCollectible);

namespace {
constexpr float LeaveSeconds = 1;
}

void MinigameCollectible::Describe(Engine::Fields& fields) {
    fields("tapText", tapText);
}

void MinigameCollectible::OnCreate() {
    button = GetInChildren<Engine::Button>();
    progress = GetInChildren<ContinuousFillBarUI>();
    tapText->SetActive(RocketLaunchMinigame::IsTutorialLaunch());
    // The upper bound is exclusive, so the + 1 makes 12 possible: 7 to 12 taps.
    targetTaps = Engine::Random::Range(MINIMUM_TAPS, MAXIMUM_TAPS + 1);
    button->OnClick.Add(this, &MinigameCollectible::ClickCollectible);
}

void MinigameCollectible::Setup(const Engine::RectTransform& area, int starCredits) {
    Get<Engine::RectTransform>()->SetAnchoredPosition(RectTransformExtensions::GetRandomAnchoredPosition(area));
    reward = starCredits;
    ShowTaps();
}

void MinigameCollectible::Tick() {
    timeToLive += Engine::Time::Delta();
    // The timer runs on while the target leaves, so without the expired check each later frame
    // would start another Resolve.
    if (timeToLive >= LIFE_TIME_SECONDS && !expired) {
        StartRoutine(Resolve(false));
    }
}

void MinigameCollectible::ClickCollectible() {
    ++currentTaps;
    ShowTaps();
    if (currentTaps >= targetTaps) {
        StartRoutine(Resolve(true));
    }
    PlaySound(&SoundEffectsManager::MinigameButton);
}

void MinigameCollectible::ShowTaps() {
    // Both counts are cast because integer division would keep the bar at 0 until it is full; 3
    // taps of 12 give 0.25.
    progress->UpdateSlider(static_cast<float>(currentTaps) / static_cast<float>(targetTaps));
}

Engine::Routine MinigameCollectible::Resolve(bool completed) {
    // The target stays on screen for another second, and a tap in that time must not resolve or
    // pay it again.
    button->OnClick.RemoveAll(this);
    // Listeners hear the outcome while the target still exists, so they can ask WasTapped.
    RaiseCollectibleExpired(completed);

    if (completed) {
        PlaySound(&SoundEffectsManager::MinigameCollect);
        PlaySound(&SoundEffectsManager::MinigameAffirmativeRadio);
        PayReward();
    } else {
        PlaySound(&SoundEffectsManager::MinigameWrong);
        PlaySound(&SoundEffectsManager::MinigameNegativeRadio);
    }
    GetInChildren<Engine::Animator>()->SetTrigger(completed ? "DestroyWithReward" : "Destroy");
    co_await Engine::Seconds(LeaveSeconds);
    Object().Destroy();
}

void MinigameCollectible::RaiseCollectibleExpired(bool completed) {
    // The flag is set before the event goes out, so even a listener that leads back here cannot
    // raise it twice.
    if (!std::exchange(expired, true)) {
        OnCollectibleExpired.Raise(completed);
    }
}

void MinigameCollectible::PayReward() {
    Player& player = GameSession::Current()->Player();
    const Engine::Vec2 position = Get<Engine::RectTransform>()->ScreenRect().Center();
    // The wallet and the piggy bank are each given the full reward, not a share of it.
    player.HardCurrencyWallet().Earn(reward, CurrencyEarnSource::Minigame, position);
    player.PiggyBank().Earn(reward, position);
}
