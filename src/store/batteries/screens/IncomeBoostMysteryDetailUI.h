#pragma once

#include "engine/scene/Template.h"
#include "store/batteries/BatteryDropRate.h"
#include "ui/stack/CloseableUI.h"

namespace Engine {
class Label;
}
class IncomeBoostElementUI;

/// A battery's card with its chance.
class IncomeBoostMysteryDropRateEntry final : public Engine::Component {
public:
    void Setup(const BatteryDropRate& rate);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<IncomeBoostElementUI> boostElementUI;
    Engine::Ref<Engine::Label> dropRateText;
    Engine::Ref<Engine::Label> durationText;
};

/// Lists all that a mystery battery can turn out to be.
class IncomeBoostMysteryDetailUI final : public CloseableUI {
public:
    /// Also opens the screen.
    void Setup(const std::vector<BatteryDropRate>& rates);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> entriesContainer;
    Engine::Prototype<IncomeBoostMysteryDropRateEntry> entryTemplate;

    std::vector<Engine::Ref<IncomeBoostMysteryDropRateEntry>> entries;
};
