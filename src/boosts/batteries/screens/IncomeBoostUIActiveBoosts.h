#pragma once

#include "boosts/IncomeBoostManager.h"
#include "engine/scene/Template.h"
#include "foundation/states/ManualStateMachine.h"
#include "ui/localization/LocalizedText.h"

namespace Engine {
class Label;
}
class IncomeBoostElementUI;

/// The card of one running boost, which counts its time down.
class ActiveBoostUI final : public Engine::Component {
public:
    void Setup(std::shared_ptr<IncomeBoostActivation> activeBoost);
    const std::shared_ptr<IncomeBoostActivation>& Boost() const { return boost; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    Engine::Routine TimerRoutine();

    Engine::Ref<IncomeBoostElementUI> boostElementUI;
    Engine::Ref<Engine::Label> boostDuration;

    std::shared_ptr<IncomeBoostActivation> boost;
    UniqueCoroutine boostTimerRoutine{*this};
};

/// One look of the hub's upper panel.
class IncomeBoostUIActiveBoostState : public Engine::Component {
public:
    virtual void Setup(const IncomeBoostManager::Activations& activeBoosts) = 0;
};

class IncomeBoostUIActiveBoostStateNoBoost final : public IncomeBoostUIActiveBoostState {
public:
    void Setup(const IncomeBoostManager::Activations&) override {}
};

/// Lists the running boosts by their whole length, the shortest first.
class IncomeBoostUIActiveBoostStateBoost final : public IncomeBoostUIActiveBoostState {
public:
    void Setup(const IncomeBoostManager::Activations& activeBoosts) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Prototype<ActiveBoostUI> boostTemplate;
    Engine::Ref<Engine::SceneObject> boostContainer;
    std::vector<Engine::Ref<ActiveBoostUI>> activeBoostsUI;
};

/// The hub's upper panel: the total multiplier, and the boosts that make it up.
class IncomeBoostUIActiveBoosts final : public Engine::Component {
public:
    void Setup();

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> activeBoostsMultiplier;
    LocalizedText noActiveBoostsString{"Main/boost_hub_inactive_title"};
    LocalizedText activeBoostsString{"Main/boost_total_multiplier"};
    ManualStateMachine<IncomeBoostUIActiveBoostState> states;
};
