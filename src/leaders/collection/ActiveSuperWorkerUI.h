#pragma once

#include "leaders/SuperWorkerView.h"
#include "ui/widgets/SelfContainedUI.h"

class HangarSelectionUI;
class SuperWorkerFaceUI;
class SuperWorkerSelectedHangar;
class WorkerCardFillBar;

namespace Engine {
class Button;
}

/// One look of the panel at the top of the collection.
class ActiveSuperWorkerStateUI : public Engine::Component {};

/// The hangar has no leader of its own.
class ActiveSuperWorkerUnassignedStateUI final : public ActiveSuperWorkerStateUI {};

class ActiveSuperWorkerAssignedStateUI final : public ActiveSuperWorkerStateUI {
public:
    /// All three lead to the detail screen.
    Engine::Ref<Engine::Button> InfoButton() const { return infoButton; }
    Engine::Ref<Engine::Button> BackgroundInfoButton() const { return backgroundInfoButton; }
    Engine::Ref<Engine::Button> UpgradeButton() const { return upgradeButton; }

    void Setup(const ISuperWorkerInfo& info);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void GoToWorkerInfo();

    Engine::Ref<SuperWorkerFaceUI> face;
    Engine::Ref<WorkerCardFillBar> fillBar;
    Engine::Ref<Engine::Button> infoButton;
    Engine::Ref<Engine::Button> backgroundInfoButton;
    Engine::Ref<Engine::Button> upgradeButton;
    const ISuperWorkerInfo* workerInfo = nullptr;
};

/// The panel at the top of the collection: it steps through the player's hangars, and shows who leads each.
class ActiveSuperWorkerUI final : public SelfContainedUI {
public:
    Engine::Event<HangarId> OnHangarChanged;

    HangarId CurrentHangarId() const;
    Engine::Ref<ActiveSuperWorkerStateUI> ActiveState() const;
    bool HangarSelectionEnabled() const;
    void SetHangarSelectionEnabled(bool enabled);

    void Setup() override;
    /// HangarId::Invalid is ignored.
    void ChangeCurrentHangar(HangarId hangarId);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void UpdateCurrent();

    Engine::Ref<HangarSelectionUI> hangarSelection;
    Engine::Ref<SuperWorkerSelectedHangar> hangarName;
    std::vector<Engine::Ref<ActiveSuperWorkerStateUI>> states;
};
