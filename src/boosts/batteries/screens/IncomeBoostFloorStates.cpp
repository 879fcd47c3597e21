/*
 * Runs the two looks of the floor as routines. Setup is reached when a state is activated or when
 * Refresh finds it visible; it resets what is drawn and starts the routines again. The active look
 * has one routine for the countdown and one for the icons, and both read the running boosts from
 * the manager. The inactive look has a single routine that blinks its icon.
 */
#include "boosts/batteries/screens/IncomeBoostFloorStates.h"

#include "boosts/IncomeBoostManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/Mathfx.h"
#include "foundation/StableSort.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/TimeFormatter.h"
#include "foundation/tweens/Tween.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"

ENGINE_REGISTER(IncomeBoostFloorStateActive);
ENGINE_REGISTER(IncomeBoostFloorStateInactive);

namespace {

// With three boosts one round takes 10 + 3 + 3 seconds of showing and six slides of 0.4, which
// makes 18.4 seconds.
constexpr float FirstBoostShowTime = 10;
constexpr float OtherBoostShowTime = 3;
constexpr float SlideTime = 0.4f;

// One cycle is a long pause and a blink, then two quick blinks: 4 + 0.25 + 0.25 seconds of pauses
// and three times 0.1 invisible, 4.8 seconds in all.
constexpr std::array PausesBeforeBlinks{4.0f, 0.25f, 0.25f};
constexpr float InvisibleTime = 0.1f;

IncomeBoostManager::Activations SoonestEndFirst() {
    // Sorted as a local copy, so the manager's own list keeps its order. Boosts that end together
    // stay in that order too.
    IncomeBoostManager::Activations boosts = IncomeBoostManager::Current().ActiveIncomeBoosts();
    StableSort(boosts, &IncomeBoostActivation::EndDate);
    return boosts;
}

} // namespace

void IncomeBoostFloorState::Refresh() {
    if (IsActiveInHierarchy()) {
        Setup();
    }
}

void IncomeBoostFloorStateActive::Describe(Engine::Fields& fields) {
    fields("multiplierText", multiplierText);
    fields("durationText", durationText);
    fields("boostIconContainer", boostIconContainer);
    fields("boostParticles", boostParticles);
    fields("slideDistance", slideDistance);
}

void IncomeBoostFloorStateActive::Setup() {
    multiplierText->SetText(MultiplierText(IncomeBoostManager::Current().TotalMultiplier()));
    boostCarouselRoutine.Start(CarouselRoutine());
    timerRoutine.Start(TimerRoutine());
    boostParticles->SetActive(true);
    boostParticles->Play();
}

void IncomeBoostFloorStateActive::OnDeactivate() {
    boostParticles->SetActive(false);
}

Engine::Routine IncomeBoostFloorStateActive::TimerRoutine() {
    while (true) {
        const Engine::TimeSpan left = IncomeBoostManager::Current().GetMinimumDurationLeft();
        // A boost can be past its end for a moment before it is taken off the list; the clamp
        // shows zero then, not a negative time.
        durationText->SetText(TimeFormatter::Format(std::max(left, Engine::TimeSpan{})));
        co_await Yielder::WaitOneSecond;
    }
}

Engine::Routine IncomeBoostFloorStateActive::CarouselRoutine() {
    // Any change to the running boosts starts this routine again, so the list holds for as long as it runs.
    const IncomeBoostManager::Activations boosts = SoonestEndFirst();
    // A single boost stands still in the middle. The position is set because an earlier run may
    // have been stopped in mid-slide, with the icon off to the side.
    if (boosts.size() == 1) {
        boostIconContainer->SetLocalPosition(Engine::Vec3(0));
        UpdateBoostSprite(boosts.front()->id);
    }
    // The list is constant, so with two or more boosts this goes round until the routine is
    // stopped from outside. With an empty list the routine simply ends.
    while (boosts.size() > 1) {
        for (const auto& boost : boosts) {
            UpdateBoostSprite(boost->id);
            co_await MoveRoutine(slideDistance, 0);
            // The list is sorted by end, so the icon that stays longest belongs to the boost whose
            // time the countdown shows.
            co_await Engine::Seconds(boost == boosts.front() ? FirstBoostShowTime : OtherBoostShowTime);
            co_await MoveRoutine(0, -slideDistance);
        }
    }
}

Engine::Routine IncomeBoostFloorStateActive::MoveRoutine(float fromX, float toX) {
    // The ends of the slide are captured by value, since the tween goes on after this function has
    // returned.
    return TweenOver(SlideTime, [this, fromX, toX](float progress) {
        boostIconContainer->SetLocalPosition({Mathfx::Hermite(fromX, toX, progress), 0, 0});
    });
}

void IncomeBoostFloorStateActive::UpdateBoostSprite(const std::string& boostId) {
    ItemSpriteContainerManager::Current().SetItemSprite(boostId, *boostIconContainer);
}

void IncomeBoostFloorStateInactive::Describe(Engine::Fields& fields) {
    fields("inactiveBoostIcon", inactiveBoostIcon);
}

void IncomeBoostFloorStateInactive::Setup() {
    // A restart may fall into the 0.1 seconds in which the icon is invisible, so it is made
    // visible before the first long pause.
    inactiveBoostIcon->SetAlpha(1);
    blinkRoutine.Start(BlinkRoutine());
}

Engine::Routine IncomeBoostFloorStateInactive::BlinkRoutine() {
    while (true) {
        for (const float pause : PausesBeforeBlinks) {
            co_await Engine::Seconds(pause);
            inactiveBoostIcon->SetAlpha(0);
            co_await Engine::Seconds(InvisibleTime);
            inactiveBoostIcon->SetAlpha(1);
        }
    }
}
