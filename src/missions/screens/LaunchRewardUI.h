#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

/// A chest in a bubble that points at the row of launches.
class LaunchRewardEntryRewardUI final : public Engine::Component {
public:
    void Setup(const Engine::Sprite* chest, bool locked);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Color unlockedFill;
    Engine::Color lockedFill;
    Engine::Color unlockedFrame;
    Engine::Color lockedFrame;
    Engine::Color lockedTail;
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Image> tail;
    Engine::Ref<Engine::Image> tailFrame;
    Engine::Ref<Engine::Image> glow;
    Engine::Ref<Engine::Image> icon;
};

/// One launch in the row, with its chest above or below it.
class LaunchRewardEntryUI final : public Engine::Component {
public:
    void SetupItemReward(const Engine::Sprite* rewardSprite, bool upper, bool locked);
    void SetLocked(bool locked);
    void Reset();

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<LaunchRewardEntryRewardUI> upperReward;
    Engine::Ref<LaunchRewardEntryRewardUI> lowerReward;
    Engine::Ref<Engine::Image> glow;
};

/// The chests of the current block of launches, lit as far as they are won. It refreshes whenever it is shown.
class LaunchRewardUI final : public Engine::Component {
public:
    void Setup(int rocketsCount);

    /// Keeps a block on screen when its last launch is made, instead of turning to the next.
    bool ShowLastEntry() const { return showLastEntry; }
    void SetShowLastEntry(bool show) { showLastEntry = show; }

private:
    void OnActivate() override;

    bool showLastEntry = false;
};
