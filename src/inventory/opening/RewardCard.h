#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

class IncomeBoostCatalogItem;

/// One prize of an opened box, on a card that fills the screen or on a small one of the overview.
class RewardCard : public Engine::Component {
public:
    virtual void Setup(const std::string& instanceId, int totalEarned) = 0;
    /// The overview lists cards by this, lowest first: the leaders, then the batteries from weak to strong.
    virtual float Rank() const { return 0; }

    void Show();
    void ShowResumed();
    /// The card keeps its place in the layout.
    void SetInvisible();

protected:
    void Describe(Engine::Fields& fields) override;
    /// The card's clip has brought it to its place.
    virtual void HandlePositioningAnimationFinished() {}

private:
    static constexpr const char* SHOW_CARD_STATE = "ShowCard";
    static constexpr const char* SHOW_CARD_RESUMED_STATE = "ShowResumedCard";
};

/// A battery, framed in its colours.
class BatteryRewardCard final : public RewardCard {
public:
    void Setup(const std::string& instanceId, int totalEarned) override;
    float Rank() const override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> batteryName;
    Engine::Ref<Engine::SceneObject> portraitContainer;
    Engine::Ref<Engine::Image> innerBackground;
    Engine::Ref<Engine::Image> outerBackground;
    Engine::Ref<Engine::Image> portraitBackground;
    Engine::Ref<Engine::Image> glow;

    const IncomeBoostCatalogItem* battery = nullptr;
};
