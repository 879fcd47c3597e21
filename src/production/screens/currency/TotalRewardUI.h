#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
class WorldAnchor;

/// A label over the world with the coins that the player held when it appeared.
class TotalRewardUI final : public Engine::Component {
public:
    Engine::Ref<WorldAnchor> Anchor() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Label> totalPlanetCurrency;
};
