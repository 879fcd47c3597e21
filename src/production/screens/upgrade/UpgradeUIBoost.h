#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine
class BaseWorkArea;
class PreviewableContinuousFillBarUI;

/// The upgrade panel's bar towards the next milestone, with the worker or the star credits that wait there.
class UpgradeUIBoost final : public Engine::Component {
public:
    /// The bar also previews where so many more levels would lead.
    void Setup(const BaseWorkArea& area, int levels);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<PreviewableContinuousFillBarUI> boostGoal;
    Engine::Ref<Engine::Label> bonusText;
    Engine::Ref<Engine::Label> nextBoostLevel;
    Engine::Ref<Engine::Image> bonusIcon;
    const Engine::Sprite* hardCurrencyIcon = nullptr;
    const Engine::Sprite* additionalWorkerIcon = nullptr;
};
