#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

class MissionManager;

/// A tag beside the rocket's tip with the artifact resources that its launch will bring. It shows once the payload is
/// bought, from the player's second rocket on.
class PayloadResourcesIndicatorUI final : public Engine::Component {
public:
    void Initialize();
    bool ShouldBeEnabled() const;
    void EvaluateVisibility() { SetActive(ShouldBeEnabled()); }

private:
    void Describe(Engine::Fields& fields) override;
    void AnchorToTopFloor() const;
    void ShowResources() const;

    Engine::Ref<Engine::Image> resourceIcon;
    Engine::Ref<Engine::Label> resourceAmountText;

    Engine::Ref<MissionManager> mission;
};
