#pragma once

#include "engine/scene/Component.h"
#include "leaders/SuperWorkerView.h"

class ButtonBehaviourUI;
class SuperWorkerFaceUI;
class WorkerCardFillBar;

namespace Engine {
class Label;
}

/// The head of the detail screen: the leader's card, and the button that buys the next level.
class SuperWorkerDetailState : public Engine::Component {
public:
    void Setup(const ISuperWorkerInfo& info);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    virtual bool OffersUpgrade(const ISuperWorkerInfo& info) const = 0;

    Engine::Ref<SuperWorkerFaceUI> face;
    Engine::Ref<WorkerCardFillBar> fillBar;
    Engine::Ref<ButtonBehaviourUI> upgradeButton;
    Engine::Ref<Engine::SceneObject> hardCurrencyIcon;
    Engine::Ref<Engine::Label> upgradeCost;
    const ISuperWorkerInfo* workerInfo = nullptr;
};

/// With or without a hangar. The button is greyed while cards are missing.
class SuperWorkerDetailUnlockedState final : public SuperWorkerDetailState {
private:
    bool OffersUpgrade(const ISuperWorkerInfo& info) const override { return !info.IsMaxLevel(); }
};

using SuperWorkerDetailAssignedState = SuperWorkerDetailUnlockedState;
using SuperWorkerDetailUnassignedState = SuperWorkerDetailUnlockedState;

/// The button appears with the last card that unlocking needs.
class SuperWorkerDetailLockedState final : public SuperWorkerDetailState {
private:
    bool OffersUpgrade(const ISuperWorkerInfo& info) const override { return info.IsComplete(); }
};
