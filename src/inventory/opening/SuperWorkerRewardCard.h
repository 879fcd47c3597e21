#pragma once

#include "foundation/states/ManualStateMachine.h"
#include "inventory/opening/RewardCard.h"
#include "inventory/opening/SuperWorkerRewardCardStates.h"

namespace Engine {
class Slider;
}

class SuperWorkerFaceUI;

/// What both cards of a leader show: who it is, and how many cards were won.
class BaseSuperWorkerRewardCard : public RewardCard {
public:
    void Setup(const std::string& instanceId, int cardsEarned) override;

protected:
    void Describe(Engine::Fields& fields) override;

    const SuperWorkerView* worker = nullptr;
    int totalEarned = 0;

private:
    static constexpr const char* WORKER_AMOUNT = "x{0}";

    Engine::Ref<SuperWorkerFaceUI> face;
    Engine::Ref<Engine::Label> badgeCountText;
};

/// The full card of a leader. Once it is in place, it plays out what the new cards have brought.
class SuperWorkerRewardCard final : public BaseSuperWorkerRewardCard {
public:
    void Setup(const std::string& instanceId, int cardsEarned) override;

private:
    void Describe(Engine::Fields& fields) override;
    void HandlePositioningAnimationFinished() override { StartRoutine(ShowProgress()); }

    Engine::Routine ShowProgress();
    template <class State>
    Engine::Routine PlayState();

    Engine::Ref<Engine::Label> levelText;
    ManualStateMachine<SuperWorkerRewardCardState> states;
};

/// The small card of a leader, with a bar that stands still.
class SuperWorkerRewardCardResumed final : public BaseSuperWorkerRewardCard {
public:
    void Setup(const std::string& instanceId, int cardsEarned) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Slider> blueFillBar;
    Engine::Ref<Engine::SceneObject> greenFillBar;
    Engine::Ref<Engine::SceneObject> yellowFillBar;
};
