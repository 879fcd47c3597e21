#pragma once

#include "ui/visits/ActorIndicatorHost.h"

namespace Engine {
class Sprite;
}
class WorldInteractableActorInstance;

/// Points at the space dog while it is out of view. A tap takes the camera down to it.
class InstantBoostIndicatorUI final : public ActorIndicatorHost {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    bool ShouldShowIndicator() const override;
    void SetupIndicator(WorldInteractableActorIndicatorUI& newIndicator) override;

    void Follow(Engine::Ref<WorldInteractableActorInstance> newActor);
    void OnClick() const;

    const Engine::Sprite* instantBoostIcon = nullptr;
    Engine::Ref<WorldInteractableActorInstance> actor;
};
