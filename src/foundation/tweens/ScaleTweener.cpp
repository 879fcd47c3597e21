/*
 * Pulses a group of rectangles by feeding one shared curve value to all of them each frame. Tween
 * hands out the expansion rate and then starts the endless Pulsate.
 */
#include "foundation/tweens/ScaleTweener.h"

#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(ScaleTweeningElement);
ENGINE_REGISTER(ScaleTweener);

void ScaleTweeningElement::SetSizeDelta(float delta) {
    Engine::RectTransform& rectangle = *Get<Engine::RectTransform>();
    // Not in OnCreate, which an element that starts hidden has not had yet.
    if (!initialSize) {
        initialSize = rectangle.SizeDelta();
    }
    // With an expansion of 1.5, a delta of 0.5 gives 1.25 times the initial size.
    rectangle.SetSizeDelta(*initialSize * Engine::Lerp(1.0f, expansion, delta));
}

void ScaleTweener::Describe(Engine::Fields& fields) {
    fields("elements", elements);
    fields.Optional("maxExpansionRate", maxExpansionRate);
    fields.Optional("pulseSpeed", pulseSpeed);
    fields.Optional("curve", curve);
}

void ScaleTweener::Tween() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    for (const auto& element : elements) {
        // Elements keep their own copy, so a rate set during a pulse waits for the next Tween.
        element->Setup(maxExpansionRate);
    }
    pulsateRoutine.Start(Pulsate());
}

Engine::Routine ScaleTweener::Pulsate() {
    // On reaching 1 the cycle restarts at exactly 0, dropping any excess.
    for (float delta = 0;; delta = delta < 1 ? delta : 0) {
        for (const auto& element : elements) {
            element->SetSizeDelta(curve.Evaluate(delta));
        }
        delta += Engine::Time::Delta() * pulseSpeed;
        co_await Engine::NextFrame();
    }
}
