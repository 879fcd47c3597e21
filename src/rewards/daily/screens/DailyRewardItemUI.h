#pragma once

#include "engine/scene/Component.h"
#include "foundation/states/ManualStateMachine.h"

#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

struct DailyRewardDatabaseEntry;

/// One of a calendar tile's four looks.
class BaseRewardState : public Engine::Component {};

class PastState final : public BaseRewardState {};
class PresentState final : public BaseRewardState {};
class FutureState final : public BaseRewardState {};

/// The day that comes next, counting down to midnight.
class PresentStateUnavailable final : public BaseRewardState {
private:
    void OnActivate() override { StartRoutine(CountDown()); }
    Engine::Routine CountDown();
};

/// One day of the calendar. Tapping the day that is due claims it.
class DailyRewardItemUI final : public Engine::Component {
public:
    void Setup(const DailyRewardDatabaseEntry& row);
    void SetState(int itemIndex, int currentRewardIndex);
    Engine::Ref<BaseRewardState> RewardState() const { return states.ActiveState(); }

private:
    void Describe(Engine::Fields& fields) override;

    void ShowHardCurrency(int starCredits);
    void ShowLootBoxes(const std::string& boxId, int count);
    void ShowIncomeBoost(const std::string& batteryId);
    void SetColors(Engine::Color background, Engine::Color rays);
    void GetReward();

    Engine::Ref<Engine::Label> dayText;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::SceneObject> singleRewardContainer;
    std::vector<Engine::Ref<Engine::SceneObject>> multipleRewardContainers;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> raysImage;

    ManualStateMachine<BaseRewardState> states;
};
