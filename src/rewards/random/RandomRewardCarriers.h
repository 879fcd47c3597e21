#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "rewards/random/RandomRewardActor.h"

/// Swings its load in from the right edge of the screen and back again. It brakes while its popup is open. It rests
/// near the right edge, but where its load covers nothing else that takes a tap, at a height from which its way in and
/// out crosses nothing either wherever the screen has such room.
class RandomRewardCrane final : public RandomRewardActorInstance {
public:
    RandomRewardCrane() : RandomRewardActorInstance(RandomRewardActorType::Crane) {}

    void Setup(WorldInteractableActor& newActor) override;
    Engine::Routine Tween(Engine::Vec3 from, Engine::Vec3 to, float duration, LerpFunction lerpFunction) override;

private:
    void Describe(Engine::Fields& fields) override;
    void Leave(bool playerInteracted) override;

    void Reposition();
    /// The resting place nearest to the given one, along the lane or above or below it, at which the load covers
    /// neither the HUD nor anything that takes a tap, and from which its way to the right edge is clear, if any is;
    /// where the screen has no such room, the nearest clear of the HUD.
    Engine::Vec3 ClearOfTaps(Engine::Vec3 rest, Engine::Vec3 loadExtents, Engine::Vec3 loadOffset) const;
    Engine::Routine Travel(Engine::Vec3 destination);
    /// How far the crane must move up or down, once in a visit, for its load to leave the launch button that came over
    /// it, to the nearest place clear of it and of what else takes a tap; nothing while it is clear.
    float DropToClearLaunchButton();
    Engine::Routine Depart();

    Engine::Ref<Engine::SceneObject> laikaSticker;

    UniqueCoroutine moveRoutine{*this};
    Engine::Vec3 originPosition{0};
    /// Where the visit rests.
    Engine::Vec3 rest{0};
    bool keptClearOfLaunch = false;
};

/// Hovers beside the player's planet that is nearest to the map's camera.
class RandomRewardUFO final : public RandomRewardActorInstance {
public:
    RandomRewardUFO() : RandomRewardActorInstance(RandomRewardActorType::UFO) {}

    void Setup(WorldInteractableActor& newActor) override;

private:
    void Leave(bool playerInteracted) override;

    void MoveToNearestPlanet();
    void OnCinematicStart() { Object().Destroy(); }
    Engine::Routine Vanish();
};
