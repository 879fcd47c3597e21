/*
 * Shows the resource gained from a launch as a bar filling towards the current artifact goal,
 * along with that goal's reward. Setup reads the wallet, which already holds the payment, and
 * works back to the amount before it. Animate then plays the gain feedback and the entry clip
 * while the bar runs from the old amount to the present one. Setup must come first, since the
 * animation uses the goal and both amounts it stores. Colours, bar sprite and icons all follow the
 * resource type.
 */
#include "missions/results/EndGameResourceRewardUI.h"

#include "app/GameSession.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/artifacts/ArtifactObjectivesDatabase.h"
#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/Mathfx.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/colors/ColorCollections.h"
#include "gamedata/databases/HangarDatabases.h"
#include "inventory/catalog/CatalogItem.h"
#include "production/Player.h"
#include "rewards/models/RewardModels.h"
#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/effects/AnimatorExtensions.h"

ENGINE_REGISTER(EndGameResourceRewardUI);

namespace {
constexpr const char* ANIMATE_SHOW = "EndGameItemShow";
constexpr const char* ANIMATE_RESOURCE_FEEDBACK_SHOW = "EndGameUIResourceGainFeedback";
constexpr float FillSeconds = 0.5f;
} // namespace

void EndGameResourceRewardUI::Describe(Engine::Fields& fields) {
    fields("fillBarUI", fillBarUI);
    fields("resourceIcon", resourceIcon);
    fields("rewardIcon", rewardIcon);
    fields("rewardText", rewardText);
    fields("innerBackground", innerBackground);
    fields("outerBackground", outerBackground);
    fields("glow", glow);
    fields("circleGlow", circleGlow);
    fields("resourceFeedbackIcon", resourceFeedbackIcon);
    fields("resourceFeedbackText", resourceFeedbackText);
    fields("resourceRewardFeedbackAnimator", resourceRewardFeedbackAnimator);
}

void EndGameResourceRewardUI::Setup(HangarId hangar, int spaceCenterLevel) {
    const GameBalance& balance = *BalanceDatabase::Instance().GetGameBalance(hangar, spaceCenterLevel);
    // This has to run before the earlier amount is worked out below, because it fills in
    // currentProgress and the goal.
    SetupGoal(balance.ResourceRewardType());
    SetupLook(balance.ResourceRewardType());

    // The resources were paid when the launch began, and a goal may have been claimed since.
    previousResourceAmount = std::max(0, currentProgress - balance.ResourceRewardAmount());
    resourceFeedbackText->SetText(fmt::format("+{}", balance.ResourceRewardAmount()));
    // With 30 in the wallet, a reward of 10 and a goal of 50, the bar opens at 20 of 50. If a
    // claim has left only 5, the subtraction would give -5, so the bar opens at 0.
    fillBarUI->UpdateSlider(static_cast<float>(previousResourceAmount), static_cast<float>(goal));
}

void EndGameResourceRewardUI::SetupGoal(ArtifactResource resource) {
    const GameSession& session = *GameSession::Current();
    const ArtifactResourceGoal& next = session.ArtifactObjectiveManager().CurrentGoal(resource);
    goal = next.goalValue;
    // This is the progress at the time of setup; later changes to the wallet do not reach the
    // animation.
    currentProgress = session.Player().ArtifactResourcesWallets().GetWallet(resource).CurrentProgress();
    SetupReward(next.reward);
}

void EndGameResourceRewardUI::SetupReward(const GenericRewardModel& reward) {
    // Which battery it will be is drawn only when the goal is claimed.
    const bool isBattery =
        reward.Item().HasValue() && reward.Item().CatalogItem().itemClass == ItemClasses::IncomeBoost;
    // A battery gets the mystery picture, so the screen does not promise a particular one. Other
    // rewards show their own icon.
    rewardIcon->SetSprite(isBattery ? ColorCollections::Battery().Mystery().incomeBoostSprite
                                    : reward.Reward().GetIcon());
    rewardText->SetText(fmt::format("x{}", reward.Reward().Amount()));
}

void EndGameResourceRewardUI::SetupLook(ArtifactResource resource) {
    const auto& palette = ColorCollections::ArtifactResource().GetPalette(resource);
    innerBackground->SetColor(palette.endGameInnerBackgroundColor);
    outerBackground->SetColor(palette.endGameOuterBackgroundColor);
    glow->SetColor(palette.endGameGlowBackgroundColor);
    circleGlow->SetColor(palette.endGameGlowBackgroundColor);
    fillBarUI->UpdateGlowColor(palette.endGameGlowBackgroundColor);

    const Engine::Sprite* fill = ArtifactResourceFillBarDatabase::Instance().GetFillBarSprite(resource);
    fillBarUI->OverrideDefaultSprite(fill);
    // The same sprite serves for the full bar, so reaching the goal does not change the resource's
    // look.
    fillBarUI->OverrideCompleteSprite(fill);

    const Engine::Sprite* icon = ArtifactResourceIconDatabase::Instance().GetIcon(resource);
    resourceIcon->SetSprite(icon);
    resourceFeedbackIcon->SetSprite(icon);
}

void EndGameResourceRewardUI::SetActive(bool active) {
    Component::SetActive(active);
    // The feedback icon and text are switched explicitly, so hiding or showing this component
    // takes them along.
    resourceFeedbackIcon->SetActive(active);
    resourceFeedbackText->SetActive(active);
}

Engine::Routine EndGameResourceRewardUI::Animate() {
    SetActive(true);
    resourceRewardFeedbackAnimator->Play(ANIMATE_RESOURCE_FEEDBACK_SHOW);
    const auto animator = Get<Engine::Animator>();
    // The end of this routine disables the animator, so a repeated run has to enable it again
    // before playing.
    animator->SetEnabled(true);
    animator->Play(ANIMATE_SHOW);
    co_await Engine::NextFrame();

    co_await AnimateFillBar();
    // The clip's length is waited out after the fill, not alongside it, so the routine lasts for
    // at least the two together.
    co_await Engine::Seconds(AnimatorExtensions::GetClipDuration(*animator, 0));
    co_await Engine::NextFrame();
    animator->SetEnabled(false);
}

Engine::Routine EndGameResourceRewardUI::AnimateFillBar() {
    const auto from = static_cast<float>(previousResourceAmount);
    const auto to = static_cast<float>(currentProgress);
    // Time is added before drawing, so the first frame already shows some movement. The loop ends
    // only after a pass beyond the duration, where the clamp gives 1 and the bar rests on the
    // final amount.
    for (float elapsed = 0; elapsed <= FillSeconds;) {
        elapsed += Engine::Time::Delta();
        const float t = Engine::Clamp01(elapsed / FillSeconds);
        fillBarUI->UpdateSlider(Mathfx::Hermite(from, to, t), static_cast<float>(goal));
        // The number follows a straight line while the bar eases, so the two can differ slightly
        // on the way. Both start from the earlier amount and meet at the end: from 20 to 30 with a
        // goal of 50, the last text is 30/50.
        fillBarUI->OverrideText(fmt::format("{}/{}", Engine::ToInt(Engine::Lerp(from, to, t)), goal));
        co_await Engine::NextFrame();
    }
}
