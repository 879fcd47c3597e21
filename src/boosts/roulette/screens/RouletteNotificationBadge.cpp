/*
 * Shows or hides the HUD badge by the roulette's cooldown and runs its animation. While the
 * roulette is available, one routine repeats a cycle of sliding out, resting, sliding back and
 * waiting, with the pauses taken from remote settings. The end of a cooldown, the closing of the
 * screen and a new screen instance lead to EvaluateState, which starts or stops that cycle. The
 * forced moves use the same routine slot, so they take the cycle's place.
 */
#include "boosts/roulette/screens/RouletteNotificationBadge.h"

#include "boosts/roulette/BoostRoulette.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mathfx.h"
#include "foundation/tweens/Tween.h"
#include "services/remote/RemoteSceneObject.h"
#include "services/remote/RemoteSettings.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(RouletteNotificationBadge);

namespace Remote = RemoteSettings::BoostRoulette;

namespace {

constexpr float TweenTime = 0.5f;

RemoteSceneObject<BaseBoostRouletteUI>& RouletteScreen() {
    return GameSession::Current()->PersistentUI()->BoostRouletteUI();
}

} // namespace

void RouletteNotificationBadge::Describe(Engine::Fields& fields) {
    fields("button", button);
    fields("container", container);
    fields("textPosition", textPosition);
    fields("canvasGroup", canvasGroup);
    fields("animator", animator);
}

void RouletteNotificationBadge::OnCreate() {
    roulette = BoostRoulette::Current();
    roulette->OnCooldownEnd.Add(this, &RouletteNotificationBadge::EvaluateState);
    // The screen is looked up at the click, so the button opens the latest instance after a
    // change.
    button->OnClick.Add(this, [this] { rouletteUI->SetActive(true); });
    RouletteScreen().OnInstanceChange.Add(this, &RouletteNotificationBadge::Initialize);
    // The event tells of later instances; this call takes up the present one.
    Initialize();
}

void RouletteNotificationBadge::OnActivate() {
    // Hiding the badge can stop a move halfway, so it goes back to its resting look before a cycle
    // starts.
    Shrink();
    EvaluateState();
}

void RouletteNotificationBadge::Initialize() {
    rouletteUI = RouletteScreen().Instance();
    rouletteUI->OnClose.Add(this, &RouletteNotificationBadge::EvaluateState);
    // A new screen instance makes the next cycle wait through the initial cooldown again.
    waitedInitialCooldown = false;
    EvaluateState();
}

void RouletteNotificationBadge::EvaluateState() {
    const bool isAvailable = !roulette->OnCooldown();
    container->SetActive(isAvailable);
    if (!isAvailable) {
        // Stopped first, or a running tween would move the badge away from the resting look again.
        tweenRoutine.Stop();
        Shrink();
    } else if (tweenRoutine.CanStart() && !tweenRoutine.IsRunning()) {
        tweenRoutine.Start(ExpandShrinkRoutine());
    }
}

void RouletteNotificationBadge::Shrink() {
    canvasGroup->SetAlpha(SHRINK_ALPHA);
    container->SetLocalPosition(Engine::Vec3(0));
    textPosition->SetActive(false);
}

Engine::Routine RouletteNotificationBadge::ExpandShrinkRoutine() {
    // The flag is set before the wait, so a cycle stopped during it does not wait again when
    // restarted.
    if (!std::exchange(waitedInitialCooldown, true)) {
        co_await Engine::Seconds(Remote::BadgeInitialCooldown.Value());
    }
    co_await FadeTo(1);
    while (true) {
        // Sliding out takes two tweens of 0.5 seconds, a fade and a slide, so about one second,
        // and sliding back takes the same. The remote durations come on top of that.
        co_await ExpandRoutine();
        co_await Engine::Seconds(Remote::BadgeExpandedDuration.Value());
        animator->CrossFade("Idle", TweenTime);
        co_await ShrinkRoutine();
        co_await Engine::Seconds(Remote::BadgeAnimationCooldown.Value());
    }
}

Engine::Routine RouletteNotificationBadge::ExpandRoutine() {
    textPosition->SetActive(true);
    co_await FadeTo(1);
    co_await SlideTo(textPosition->Width());
    animator->Play("Animate");
    OnBadgeExpand.Raise();
}

Engine::Routine RouletteNotificationBadge::ShrinkRoutine() {
    co_await SlideTo(0);
    textPosition->SetActive(false);
    co_await FadeTo(SHRINK_ALPHA);
    OnBadgeShrink.Raise();
}

Engine::Routine RouletteNotificationBadge::FadeTo(float alpha) {
    // The start is read when the tween is made, so a fade that follows an interrupted one goes on
    // from the alpha it had reached, without a jump.
    return TweenOver(TweenTime, [this, from = canvasGroup->Alpha(), alpha](float progress) {
        canvasGroup->SetAlpha(Mathfx::Hermite(from, alpha, progress));
    });
}

Engine::Routine RouletteNotificationBadge::SlideTo(float x) {
    return TweenOver(TweenTime, [this, from = container->LocalPosition().x, x](float progress) {
        container->SetLocalPosition({Mathfx::Berp(from, x, progress), 0, 0});
    });
}
