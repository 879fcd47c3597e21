#pragma once

#include "engine/core/Curve.h"
#include "engine/input/PointerEvent.h"
#include "foundation/Number.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "inventory/drops/DropItemConfiguration.h"

#include <vector>

namespace Engine {
class Label;
class ParticleSystem;
} // namespace Engine

/// Something that a worker has let fall. It bounces, waits a few seconds and shrinks away; touched in time, it pays a
/// share of the worker's load or, now and then, a star credit.
class DropItem final : public PoolableObject, public Engine::PointerHandler {
public:
    /// Carries whether it was fuel, whether it was a star credit, and what it paid.
    inline static Engine::Event<bool, bool, Number> OnDropItemCollected;
    /// It has gone back to its pool.
    Engine::Event<DropItem&> OnDropItemExpired;

    void Setup(Engine::Vec3 initialPosition, const Number& load, const DropItemConfiguration& newConfiguration);

    void OnPointerDown(Engine::PointerEvent& event) override;

private:
    using Looks = std::vector<Engine::Ref<Engine::SceneObject>>;

    void Describe(Engine::Fields& fields) override;
    void OnSpawn() override;
    void OnDespawn() override;

    void SetTouchable(bool touchable);
    void HideLook();
    void GiveSoftCurrencyPrize();
    void GiveHardCurrencyPrize();

    Engine::Routine Live();
    Engine::Routine RaisePrizeText();
    Engine::Routine End(bool withText);

    float pongTime = 0;
    Engine::Vec2 xOffsetRand{0};
    float zOffset = 0;
    Engine::Curve yBounce;
    Looks resourcesItem;
    Looks fuelItem;
    Engine::Ref<Engine::SceneObject> hardCurrency;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::ParticleSystem> softParticle;
    Engine::Ref<Engine::Label> prizeNumber;
    float textUpTime = 0;

    DropItemConfiguration configuration;
    Number basePrize;
    Engine::Ref<Engine::SceneObject> look;
    bool isTouchable = false;
    bool isFuelPrize = false;
    bool isHardCurrency = false;
    UniqueCoroutine routine{*this};
};
