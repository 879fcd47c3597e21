#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Material;
} // namespace Engine
class IncomeBoostSprite;

/// The card of a battery or a boost, in its colours and with its icon.
class IncomeBoostElementUI final : public Engine::Component {
public:
    void Setup(const std::string& boostId);
    /// Null is the default material.
    void SetPortraitSpriteMaterial(const Engine::Material* material);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> boostPortrait;
    Engine::Ref<Engine::Image> outline;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> priceBackground;
    /// Squares off the upper corners of the price's strip.
    Engine::Ref<Engine::Image> priceBackgroundFix;
    Engine::Ref<Engine::Image> raysBackground;
    Engine::Ref<Engine::Image> rays;
    Engine::Ref<Engine::Image> countBackground;

    Engine::Ref<IncomeBoostSprite> itemSprite;
};
