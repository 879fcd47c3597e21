#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine
class BaseWorkArea;
class ButtonBehaviourUI;
class ButtonClickRepeater;
class WorkAreaUIBottleneckIndicator;

/// One of the two looks of a work area's button. Each follows the coins in hand while it is shown.
class WorkAreaUpgradeButtonBaseStateUI : public Engine::Component {
public:
    virtual void Setup(BaseWorkArea& area);
    Engine::Ref<BaseWorkArea> WorkArea() const { return workArea; }

protected:
    void OnActivate() override { FollowMoney(); }
    virtual void OnMoneyChange() = 0;
    void FollowMoney();

private:
    Engine::Ref<BaseWorkArea> workArea;
};

/// Shows the price of a locked area, and buys it when tapped.
class WorkAreaLockedStateUI final : public WorkAreaUpgradeButtonBaseStateUI {
public:
    void Setup(BaseWorkArea& area) override;
    /// For when the price has been overridden.
    void RefreshUnlockCost();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    void OnMoneyChange() override;

    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<ButtonBehaviourUI> button;
};

/// Shows an area's level, with a marker that grows with the number of levels that could be bought. A tap asks for the
/// upgrade panel; holding buys one level after another.
class WorkAreaUnlockedStateUI final : public WorkAreaUpgradeButtonBaseStateUI {
public:
    void Setup(BaseWorkArea& area) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnMoneyChange() override;
    void OnLevelUpdate();
    void OnRepeatClick();
    void OnEndRepeatClick();

    Engine::Ref<WorkAreaUIBottleneckIndicator> bottleneckIndicator;
    Engine::Ref<Engine::Image> upgradeAvailableIndicator;
    std::vector<const Engine::Sprite*> upgradeAvailableIndicatorSprites;
    Engine::Ref<Engine::Label> levelText;
    /// How far the level moves up, out from under a finger that holds the button.
    float textHeightOffset = 90;
    Engine::Vec2 textDefaultPosition{0};
};
