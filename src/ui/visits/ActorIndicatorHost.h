#pragma once

#include "engine/scene/Template.h"

class WorldInteractableActorIndicatorUI;

/// A part of the HUD that keeps one pooled edge indicator pointing at a visitor.
class ActorIndicatorHost : public Engine::Component {
protected:
    /// Gives back the indicator in use, and takes a new one if one should show.
    void ShowIndicator();
    void HideIndicator();

    virtual bool ShouldShowIndicator() const = 0;
    /// Tells a new indicator what to point at.
    virtual void SetupIndicator(WorldInteractableActorIndicatorUI& newIndicator) = 0;

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override { ShowIndicator(); }

private:
    Engine::Prototype<WorldInteractableActorIndicatorUI> notificationTemplate;
    Engine::Ref<WorldInteractableActorIndicatorUI> indicator;
};
