#pragma once

#include "gamedata/ids/IncomeBoostColor.h"
#include "ui/feedback/BaseSpriteContainer.h"

namespace Engine {
class Image;
class Label;
class Material;
} // namespace Engine

/// The pooled icon of a battery or a running boost: the picture for its colour, with its multiplier written on it.
class IncomeBoostSprite final : public BaseSpriteContainer {
public:
    void Setup(IncomeBoostColor color, float multiplier);
    /// Null is the default material.
    void SetMaterial(const Engine::Material* material);

    void SetParent(Engine::SceneObject& parent) override;
    bool Equals(const ISpriteContainer* other) const override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreateInPool(ObjectPool& pool) override;
    void OnDespawn() override;

    void UpdateFontSize();

    Engine::Ref<Engine::Image> boostSprite;
    Engine::Ref<Engine::Label> multiplierText;
    const Engine::Material* initialMaterial = nullptr;
};

/// Hands out the icons of batteries, of the roulette's boost and of the space dog's.
class IncomeBoostSpritePool final : public Engine::Component {
public:
    void Initialize();
    /// The roulette's and the dog's icons show the sum of their running boosts. An unknown id gets the mystery battery.
    Engine::Ref<IncomeBoostSprite> GetIncomeBoostSprite(std::string_view boostId);
    /// The icon of one boost of the roulette or the dog, as it was just won, beside the others that run.
    Engine::Ref<IncomeBoostSprite> GetIncomeBoostSprite(std::string_view boostId, float multiplier);

private:
    static constexpr const char* BATTERY_POOL = "BatterySpriteContainerPool";
    static constexpr const char* GEAR_POOL = "GearSpriteContainerPool";
    static constexpr const char* LAIKA_POOL = "LaikaSpriteContainerPool";

    void Describe(Engine::Fields& fields) override;

    Engine::Prototype<IncomeBoostSprite> batterySpriteContainerTemplate;
    Engine::Prototype<IncomeBoostSprite> gearSpriteContainerTemplate;
    Engine::Prototype<IncomeBoostSprite> laikaSpriteContainerTemplate;

    Engine::Ref<ObjectPool> batterySpritePool;
    Engine::Ref<ObjectPool> gearSpritePool;
    Engine::Ref<ObjectPool> laikaSpritePool;
};
