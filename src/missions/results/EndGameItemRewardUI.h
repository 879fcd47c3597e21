#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

/// One prize on the results screen: a picture and its name.
class EndGameItemRewardUI final : public Engine::Component {
public:
    void Setup(const Engine::Sprite* icon, std::string_view itemName);
    Engine::Routine Animate();

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Label> itemNameText;
};
