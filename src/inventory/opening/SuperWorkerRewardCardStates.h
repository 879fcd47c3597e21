#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

class SuperWorkerView;

/// One stage of what a leader's full card tells. The leader holds the new cards already, so each stage counts up from
/// what was there before them.
class SuperWorkerRewardCardState : public Engine::Component {
public:
    virtual Engine::Routine Animate(SuperWorkerView worker, int totalEarned) = 0;
};

/// The bar fills towards the next level, and gives way as soon as it gets there.
class SuperWorkerRewardCardStateInProgress final : public SuperWorkerRewardCardState {
public:
    Engine::Routine Animate(SuperWorkerView worker, int totalEarned) override;

private:
    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 0.8f;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Label> blueFillBarText;
};

/// The cards are enough, and the count goes on past the goal.
class SuperWorkerRewardCardStateComplete final : public SuperWorkerRewardCardState {
public:
    Engine::Routine Animate(SuperWorkerView worker, int totalEarned) override;

private:
    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 1.5f;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> greenFillBarText;
    Engine::Ref<Engine::Label> levelUpReadyText;
};

/// There is no further level.
class SuperWorkerRewardCardStateMaxLevel final : public SuperWorkerRewardCardState {
public:
    Engine::Routine Animate(SuperWorkerView worker, int totalEarned) override;

private:
    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 1.5f;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> yellowFillBarText;
};

/// The cards that the leader has no use for were paid out in star credits.
class SuperWorkerRewardCardStateHardCurrency final : public SuperWorkerRewardCardState {
public:
    Engine::Routine Animate(SuperWorkerView worker, int totalEarned) override;

private:
    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 0.8f;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> currentHardCurrencyText;
    Engine::Ref<Engine::Label> extraCashText;
};
