/*
 * Turns the wheel towards a stop that is settled before it moves. Spin draws a point inside the
 * picked slice's sector, then SpinRoutine turns at full speed until a press and eases towards
 * stopAngle. EndSpin finishes both a full run and one cut short from outside. The sector under the
 * pointer is worked out afresh from the entry manager's sectors on each turn.
 */
#include "boosts/roulette/screens/BoostRouletteSpinnerUI.h"

#include "boosts/roulette/screens/BoostRouletteUIEntryManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(BoostRouletteSpinnerUI);

namespace {

/// In degrees a second, clockwise.
constexpr float FullSpeed = 720;
/// The share of its first speed that the wheel keeps to the end, so that it gets there.
constexpr float CrawlSpeed = 0.03f;

bool PressedThisFrame() {
    const auto& touch = Engine::Input::CurrentTouch();
    return touch && touch->phase == Engine::TouchPhase::Began;
}

} // namespace

void BoostRouletteSpinnerUI::Describe(Engine::Fields& fields) {
    fields("wheelCenter", wheelCenter);
    fields("entryManager", entryManager);
    fields("pointer", pointer);
    fields("decelerationCurve", decelerationCurve);
    fields.Optional("extraRotations", extraRotations);
    fields.Optional("speed", speed);
}

void BoostRouletteSpinnerUI::Spin(const RouletteSlice& balance) {
    if (Spinning()) {
        return;
    }
    activeBalance = balance;
    const BoostRouletteEntryUI& sector = entryManager->EntryOf(balance);
    const float landing = Engine::Random::Range(sector.SafeLocalMinAngle(), sector.SafeLocalMaxAngle());
    // Turning by minus the landing angle brings that point to angle 0, where UpdateHighlight looks
    // for the pointer. With 3 extra rotations and a landing of 30, the stop is -1110: three
    // clockwise turns and 30 degrees more.
    stopAngle = static_cast<float>(extraRotations) * -360 - landing;
    if (IsActiveAndEnabled()) {
        spinRoutine.Start(SpinRoutine());
    } else {
        EndSpin();
    }
}

Engine::Routine BoostRouletteSpinnerUI::SpinRoutine() {
    waitingForTap = true;
    do {
        TurnTo(wheelAngle - FullSpeed * Engine::Time::Delta());
        co_await Engine::NextFrame();
    } while (!PressedThisFrame());
    waitingForTap = false;
    OnTap.Raise();

    const float startAngle = wheelAngle;
    for (float progress = 0; progress < 1;) {
        TurnTo(std::lerp(startAngle, stopAngle, decelerationCurve.Evaluate(progress)));
        co_await Engine::NextFrame();
        // At speed 0.5, progress grows by 0.5 a second at first and by 0.05 at 0.9. From 0.97 on,
        // the floor holds it at 0.015; without it the steps would keep shrinking short of 1.
        progress += Engine::Time::Delta() * speed * std::max(CrawlSpeed, 1 - progress);
    }
    EndSpin();
}

void BoostRouletteSpinnerUI::EndSpin() {
    waitingForTap = false;
    // Stopped before the event, because listeners ask Spinning() to choose what they show.
    spinRoutine.Stop();
    TurnTo(stopAngle);
    PlaySound(&SoundEffectsManager::RouletteFinalTic);
    OnSpinEnd.Raise();
}

void BoostRouletteSpinnerUI::TurnTo(float degrees) {
    wheelAngle = WrapAngle360(degrees);
    wheelCenter->SetLocalEuler({0, 0, wheelAngle});
    UpdateHighlight();
}

void BoostRouletteSpinnerUI::UpdateHighlight() {
    bool isFound = false;
    for (const auto& sector : entryManager->Entries()) {
        const bool isUnderPointer = !isFound && sector->ContainsAngle(0);
        if (isUnderPointer && !sector->IsSelected()) {
            pointer->Play("Tick");
        }
        sector->SetSelected(isUnderPointer);
        isFound = isFound || isUnderPointer;
    }
}
