#pragma once

#include "engine/scene/Template.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/widgets/SelfContainedUI.h"

#include <array>
#include <vector>

namespace Engine {
class RectTransform;
}

class DailyRewardItemUI;

/// The calendar of daily rewards: a list with a tile for each day, which opens on the day that is due.
class DailyRewardsUI final : public SelfContainedUI {
public:
    void Setup() override;

private:
    /// The days whose tiles are larger.
    static constexpr std::array specialSizes{26, 27, 28, 29};
    static constexpr std::array weeklyMarks{7, 14, 21};
    static constexpr std::array monthlyMarks{30};

    void Describe(Engine::Fields& fields) override;
    void AddListeners() override;
    void RemoveListeners() override;

    const Engine::Prototype<DailyRewardItemUI>& TemplateFor(int day) const;
    void CreateRewards();
    void UpdateRewardStates();
    void StartRewardStateUpdater() { stateUpdater.Start(KeepStatesUpToDate()); }
    Engine::Routine KeepStatesUpToDate();
    Engine::Routine ScrollToPresent();

    Engine::Prototype<DailyRewardItemUI> rewardItemSize00;
    Engine::Prototype<DailyRewardItemUI> rewardItemSize01;
    Engine::Prototype<DailyRewardItemUI> rewardItemSize02;
    Engine::Prototype<DailyRewardItemUI> rewardItemSize03;
    Engine::Ref<Engine::RectTransform> scrollContent;

    std::vector<Engine::Ref<DailyRewardItemUI>> uiElements;
    UniqueCoroutine stateUpdater{*this};
};
