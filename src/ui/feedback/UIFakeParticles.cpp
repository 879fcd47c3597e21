/*
 * Runs a stream of icons from a starting point to a destination. CreateAndPlay() starts one
 * routine that launches the icons over a time span, and each icon then flies in a routine of its
 * own until Arrive() destroys it and raises the event. The icons in flight are kept in
 * fakeParticles, which StopParticles() empties when the run is cut short or the component is
 * deactivated.
 */
#include "ui/feedback/UIFakeParticles.h"

#include "app/GameSession.h"
#include "engine/core/Random.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "foundation/Collections.h"
#include "ui/audio/AudioManager.h"

ENGINE_REGISTER(UIFakeParticles);

namespace {

/// A draw from a [minimum, maximum] of design pixels, in screen pixels.
float RandomLength(Engine::Vec2 range) {
    return Engine::Random::Range(range.x, range.y) * Engine::Canvas::ScaleFactor();
}

bool IsShown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

void Hide(const Engine::Ref<Engine::SceneObject>& object) {
    if (object) {
        object->SetActive(false);
    }
}

} // namespace

void UIFakeParticles::Describe(Engine::Fields& fields) {
    fields("sprite", sprite);
    fields.Optional("rays", rays);
    fields.Optional("safeBorderRange", safeBorderRange);
    fields.Optional("randomOriginPoint", randomOriginPoint);
    fields.Optional("destination", destination);
    fields.Optional("creationTimeSpan", creationTimeSpan);
    fields.Optional("scaleVariance", scaleVariance);
    fields.Optional("speed", speed);
    fields.Optional("acceleration", acceleration);
    fields.Optional("shineOnDie", shineOnDie);
    fields.Optional("shineTime", shineTime);
    fields.Optional("soundWhenDie", soundWhenDie);
}

void UIFakeParticles::OnCreate() {
    // The sprite is only the model that CreateParticle() copies, so it stays hidden itself.
    Hide(sprite);
    Hide(rays);
}

Engine::Ref<Engine::SceneObject> UIFakeParticles::AimAt(Engine::Ref<Engine::SceneObject> target) {
    destination = target;
    // Without a target the shine stays where it is.
    if (destination && shineOnDie) {
        shineOnDie->SetPosition(destination->Position());
        shineOnDie->SetActive(false);
    }
    return destination;
}

int UIFakeParticles::CreateAndPlay(int amount, std::optional<Engine::Vec2> origin) {
    // Caps only from above: zero or a negative amount launches nothing and is returned as it came.
    amount = std::min(amount, MaximumParticles);
    if (IsActiveAndEnabled()) {
        StartRoutine(CreateParticles(amount, origin));
    }
    return amount;
}

void UIFakeParticles::StopParticles() {
    // Routines stop before the icons go, or Fly() would move destroyed icons and CreateParticles()
    // would add new ones.
    StopAllRoutines();
    for (const auto& particle : std::exchange(fakeParticles, {})) {
        particle->Destroy();
    }
    Hide(sprite);
    Hide(rays);
    Hide(shineOnDie);
    // Raised even when no icon was in flight.
    OnParticleStop.Raise();
}

Engine::Routine UIFakeParticles::CreateParticles(int amount, std::optional<Engine::Vec2> origin) {
    for (int index = 0; index < amount; ++index) {
        // The destination is asked for anew with each icon, so a subclass may still find it during
        // the run.
        StartRoutine(Fly(Destination(), origin));
        if (creationTimeSpan > 0) {
            // With the default 0.6 seconds, 40 icons start 0.015 seconds apart. A span of zero
            // launches them all at once.
            co_await Engine::Seconds(creationTimeSpan / static_cast<float>(amount));
        }
    }
}

Engine::Vec2 UIFakeParticles::RandomOrigin() const {
    // Both margins are drawn separately: on a length of 1920 with margins of 300 and 250, the
    // point lies between 300 and 1670.
    const auto within = [this](int length) {
        const float nearMargin = RandomLength(safeBorderRange);
        const float farMargin = RandomLength(safeBorderRange);
        return Engine::Random::Range(nearMargin, static_cast<float>(length) - farMargin);
    };
    return {within(Engine::Screen::Width()), within(Engine::Screen::Height())};
}

Engine::Ref<Engine::SceneObject> UIFakeParticles::CreateParticle(Engine::Vec2 origin) {
    const auto particle = fakeParticles.emplace_back(Engine::Instantiate(*sprite, &Object()));
    particle->SetActive(true);
    // The scatter also applies to an origin that the caller gave, so the icons do not start on one
    // spot.
    particle->SetPosition({origin + Engine::Vec2{RandomLength(randomOriginPoint), RandomLength(randomOriginPoint)}, 0});
    // The default variance of 0.2 gives scales from 0.8 to 1.2.
    const float scale = Engine::Random::Range(1 - scaleVariance, 1 + scaleVariance);
    particle->SetLocalScale({scale, scale, 1});
    return particle;
}

Engine::Routine UIFakeParticles::Fly(Engine::Ref<Engine::SceneObject> target, std::optional<Engine::Vec2> origin) {
    const auto particle = CreateParticle(origin ? *origin : RandomOrigin());
    // The goal is read once, so a target that moves later is not followed. Without a target the
    // icon stays in place and arrives after one frame.
    const Engine::Vec3 goal = target ? target->Position() : particle->Position();
    const float wholeWay = glm::distance(particle->Position(), goal);

    // Never arrive inside CreateAndPlay(): the caller counts the particles only when that returns.
    float wayLeft = wholeWay;
    do {
        // InverseLerp() turns the way left into the fraction covered: 250 left of 1000 gives 0.75.
        // With the defaults and a scale factor of 1, the pace goes from 650 pixels a second at the
        // start to 3640 at the goal.
        const float pace =
            speed * Engine::Canvas::ScaleFactor() * acceleration.Evaluate(Engine::InverseLerp(wholeWay, 0, wayLeft));
        particle->SetPosition(Engine::MoveTowards(particle->Position(), goal, pace * Engine::Time::Delta()));
        wayLeft = glm::distance(particle->Position(), goal);
        co_await Engine::NextFrame();
    } while (wayLeft > 1 && IsShown(target));

    // An icon whose target is hidden on the way arrives early instead of vanishing, so its arrival
    // is still reported.
    Arrive(particle);
    if (shineOnDie && IsShown(target)) {
        co_await Shine(target);
    }
}

void UIFakeParticles::Arrive(Engine::Ref<Engine::SceneObject> particle) {
    // Leaves the list before it is destroyed, so that StopParticles() never meets it again.
    std::erase(fakeParticles, particle);
    particle->Destroy();
    OnParticleReachedDestination.Raise();
    if (!soundWhenDie.empty()) {
        GameSession::Current()->AudioManager()->SoundEffectsManager()->PlayClip(
            EnumerableExtensions::Random(soundWhenDie));
    }
}

Engine::Routine UIFakeParticles::Shine(Engine::Ref<Engine::SceneObject> target) {
    shineOnDie->SetActive(true);
    shineOnDie->SetLocalEuler({0, 0, Engine::Random::Range(0.0f, 180.0f)});
    // Ends early when the target is hidden, so the shine does not outlast it.
    for (float timer = 0; timer <= shineTime && IsShown(target); timer += Engine::Time::Delta()) {
        co_await Engine::NextFrame();
    }
    shineOnDie->SetActive(false);
}
