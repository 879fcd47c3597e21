/*
 * Fills a row of chests with the rewards of one block of launches and plays the step from one
 * launch to the next. The track gives each child element its reward and its own launch number, and
 * the element chooses its look by comparing that number with the shown launch. Animate works from
 * the numbers that Setup stored, so Setup has to come first.
 */
#include "missions/results/EndGameRewardSequenceUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "rewards/Rewards.h"
#include "ui/effects/AnimatorExtensions.h"

ENGINE_REGISTER(EndGameRewardSequenceElementUICompleted);
ENGINE_REGISTER(EndGameRewardSequenceElementUICurrent);
ENGINE_REGISTER(EndGameRewardSequenceElementUINext);
ENGINE_REGISTER(EndGameRewardSequenceElementUI);
ENGINE_REGISTER(EndGameRewardSequenceUI);

namespace {
constexpr const char* ANIMATE_SHOW = "EndGameUIRewardSequenceControllerShow";
constexpr const char* ANIMATE_HIDE = "EndGameUIRewardSequenceControllerHide";
constexpr const char* ANIMATE_CURRENT_COMPLETE = "EndGameUIRewardSequenceCurrentToComplete";
constexpr const char* ANIMATE_NEXT_CURRENT = "EndGameUIRewardSequenceNextToCurrent";
} // namespace

void EndGameRewardSequenceElementUIState::Describe(Engine::Fields& fields) {
    fields("rewardIcon", rewardIcon);
}

void EndGameRewardSequenceElementUIState::Setup(std::string_view rewardId) {
    rewardIcon->SetSprite(CatalogDatabase::Instance().GetCatalogItem(rewardId).Sprite());
}

void EndGameRewardSequenceElementUI::Describe(Engine::Fields& fields) {
    // Only the two looks that an element can step into are published as actions; the next look is
    // set from Setup alone.
    fields.Action("SetCompletedState", this, &EndGameRewardSequenceElementUI::SetCompletedState);
    fields.Action("SetCurrentState", this, &EndGameRewardSequenceElementUI::SetCurrentState);
}

void EndGameRewardSequenceElementUI::Setup(std::string_view rewardId, int shownLaunch, int ownLaunch, bool stepsOn) {
    Get<Engine::Animator>()->SetEnabled(false);
    rocketsLaunched = shownLaunch;
    currentRewardSequence = ownLaunch;
    hasNext = stepsOn;

    if (!states.Initialized()) {
        states.Setup(Object());
    }
    // Each look gets the icon, not just the one chosen below, so a later change of state shows the
    // right chest.
    for (const auto& state : states.States()) {
        state->Setup(rewardId);
    }
    if (ownLaunch < shownLaunch) {
        SetCompletedState();
    } else if (ownLaunch == shownLaunch) {
        SetCurrentState();
    } else {
        SetNextState();
    }
}

Engine::Routine EndGameRewardSequenceElementUI::Animate() {
    const auto animator = Get<Engine::Animator>();
    // With launch 4 shown and a next one, element 4 completes and element 5 becomes current.
    // Without a next one, the upcoming launch is 4 itself, so element 4 lights up and none
    // completes.
    const int upcomingLaunch = hasNext ? rocketsLaunched + 1 : rocketsLaunched;
    if (currentRewardSequence == upcomingLaunch) {
        co_await AnimatorExtensions::PlayAndDisable(animator, ANIMATE_NEXT_CURRENT);
    } else if (currentRewardSequence == rocketsLaunched) {
        co_await AnimatorExtensions::PlayAndDisable(animator, ANIMATE_CURRENT_COMPLETE);
    }
}

std::vector<Engine::Ref<EndGameRewardSequenceElementUI>> EndGameRewardSequenceUI::Elements() const {
    return GetAllInChildren<EndGameRewardSequenceElementUI>(Engine::Search::IncludeInactive);
}

void EndGameRewardSequenceUI::Setup(int shownLaunch, bool hasNext) {
    const auto elements = Elements();
    const int blockSize = static_cast<int>(elements.size());
    rocketsLaunched = shownLaunch;
    // In a row of 5, launch 9 leaves 4 and is the last; its block starts at 9 - 4 = 5. The row
    // needs at least one element, as their number is the divisor.
    isLastElement = shownLaunch % blockSize == blockSize - 1;

    for (int launch = shownLaunch - shownLaunch % blockSize; const auto& element : elements) {
        element->Setup(Rewards::GetLaunchReward(launch + 1, false).value(), shownLaunch, launch, hasNext);
        ++launch;
    }
    Get<Engine::Animator>()->SetEnabled(false);
}

Engine::Routine EndGameRewardSequenceUI::Animate() {
    co_await AnimateElements();
    if (isLastElement) {
        co_await AnimateReposition();
    }
}

Engine::Routine EndGameRewardSequenceUI::AnimateElements() {
    for (const auto& element : Elements()) {
        co_await element->Animate();
    }
}

Engine::Routine EndGameRewardSequenceUI::AnimateReposition() {
    const auto animator = Get<Engine::Animator>();
    co_await AnimatorExtensions::PlayAndDisable(animator, ANIMATE_HIDE);
    // After launch 9 in a row of 5 this loads launches 10 to 14. Passing false makes chest 10
    // light up instead of being ticked off at once.
    Setup(rocketsLaunched + 1, false);
    co_await AnimatorExtensions::PlayAndDisable(animator, ANIMATE_SHOW);
    co_await AnimateElements();
}
