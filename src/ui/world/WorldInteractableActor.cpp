/*
 * Ties a visitor's controller to its body in the scene. The controller instantiates the body and
 * hands itself over; a tap on the body starts the interaction on the controller, and its end goes
 * back the same way to raise OnInteractionEnd. A tweening body reads the controller each frame and
 * holds its position while the interaction runs.
 */
#include "ui/world/WorldInteractableActor.h"

ENGINE_REGISTER(WorldInteractableActorInstance);
ENGINE_REGISTER(MovableWorldInteractableActorInstance);

void WorldInteractableActorInstance::Describe(Engine::Fields& fields) {
    fields("referencePivot", referencePivot);
    fields.Optional("bottomNotificationPivot", bottomNotificationPivot);
    fields.Optional("topNotificationPivot", topNotificationPivot);
}

void WorldInteractableActorInstance::Setup(WorldInteractableActor& newActor) {
    actor = newActor;
}

// With the actor cleared, OnTap and OnInteractionStop do nothing from here on.
void WorldInteractableActorInstance::Destroy(bool) {
    Object().Destroy();
    actor = nullptr;
}

void WorldInteractableActorInstance::OnTap(const Engine::PointerEvent&) {
    if (actor) {
        actor->OnInteractionStart();
    }
}

void WorldInteractableActorInstance::OnInteractionStop() {
    if (actor) {
        actor->OnInteractionStop();
    }
}

Engine::Routine MovableWorldInteractableActorInstance::Tween(Engine::Vec3 from, Engine::Vec3 to, float duration,
                                                             LerpFunction lerpFunction) {
    // Counts only the frames that move, so an interaction delays the arrival. With a duration of 1
    // and frames of 0.4, the factors are 0, 0.4 and 0.8; then 1.2 ends the loop.
    float time = 0;
    while (time <= duration) {
        if (!Actor() || !Actor()->InteractionInProgress()) {
            // A duration of zero goes straight to the end instead of dividing by zero.
            const float factor = duration > 0 ? time / duration : 1;
            Object().SetPosition(lerpFunction ? lerpFunction(from, to, factor) : Engine::Lerp(from, to, factor));
            time += Engine::Time::Delta();
        }
        co_await Engine::NextFrame();
    }
}

WorldInteractableActor::WorldInteractableActor(const Engine::Prototype<>& actorInstanceTemplate)
    : actorInstance(actorInstanceTemplate.Instantiate()->Get<WorldInteractableActorInstance>()) {
    actorInstance->Setup(*this);
}

void WorldInteractableActor::OnInteractionStop() {
    interactionInProgress = false;
    OnInteractionEnd.Raise();
}

void WorldInteractableActor::Destroy(bool userInteracted) {
    // The flag is set before the body is told, so a repeated call does nothing, even one made from
    // within the body's own Destroy.
    if (!std::exchange(destroyed, true) && actorInstance) {
        actorInstance->Destroy(userInteracted);
    }
}
