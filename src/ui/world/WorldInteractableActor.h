#pragma once

#include "engine/scene/Template.h"
#include "ui/world/INotifiableActor.h"
#include "ui/world/WorldClickable.h"

class WorldInteractableActor;

/// The body of a visitor to the hangar, which the player can tap. Subclasses move it and decide what a tap opens.
class WorldInteractableActorInstance : public WorldClickable, public INotifiableActor {
public:
    Engine::Ref<WorldInteractableActor> Actor() const { return actor; }
    virtual void Setup(WorldInteractableActor& newActor);
    /// Removes the body. A subclass may let it leave first.
    virtual void Destroy(bool playerInteracted);

    Engine::Ref<Engine::SceneObject> LowerPivot() const override { return bottomNotificationPivot; }
    Engine::Ref<Engine::SceneObject> ReferencePivot() const override { return referencePivot; }
    Engine::Ref<Engine::SceneObject> UpperPivot() const override { return topNotificationPivot; }
    bool IsNull() const override { return Object().IsDoomed(); }

protected:
    void Describe(Engine::Fields& fields) override;
    /// Starts the actor's interaction.
    void OnTap(const Engine::PointerEvent& event) override;
    /// For subclasses to call when whatever the tap opened is over.
    void OnInteractionStop();

private:
    Engine::Ref<Engine::SceneObject> bottomNotificationPivot;
    Engine::Ref<Engine::SceneObject> topNotificationPivot;
    Engine::Ref<Engine::SceneObject> referencePivot;
    Engine::Ref<WorldInteractableActor> actor;
};

/// A visitor that travels, and stands still while the player deals with it.
class MovableWorldInteractableActorInstance : public WorldInteractableActorInstance {
public:
    using LerpFunction = std::function<Engine::Vec3(Engine::Vec3 from, Engine::Vec3 to, float factor)>;

    /// Moves in a straight line unless given another way. It may stop up to one frame's step short of the end.
    virtual Engine::Routine Tween(Engine::Vec3 from, Engine::Vec3 to, float duration,
                                  LerpFunction lerpFunction = nullptr);
};

/// Controls one visitor: it makes the body, knows whether the player is dealing with it, and sends it away once.
class WorldInteractableActor : public Engine::Tracked {
public:
    Engine::Event<> OnInteractionEnd;

    explicit WorldInteractableActor(const Engine::Prototype<>& actorInstanceTemplate);

    Engine::Ref<WorldInteractableActorInstance> ActorInstance() const { return actorInstance; }
    bool InteractionInProgress() const { return interactionInProgress; }

    virtual void OnInteractionStart() { interactionInProgress = true; }
    virtual void OnInteractionStop();
    virtual void Destroy(bool userInteracted);

private:
    Engine::Ref<WorldInteractableActorInstance> actorInstance;
    bool interactionInProgress = false;
    bool destroyed = false;
};
