#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// The heading over the leader cards of a region that the player has not come to yet. Headings in one list take turns
/// with the background colours.
class LockedRegionUI final : public Engine::Component {
public:
    void Setup(std::string_view regionName);
    Engine::Ref<Engine::SceneObject> CardContainer() const { return cardContainer; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> cardContainer;
    Engine::Ref<Engine::Label> regionNameText;
    Engine::Ref<Engine::Image> background;
    std::vector<Engine::Color> backgroundColors;
};
