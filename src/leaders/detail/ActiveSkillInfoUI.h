#pragma once

#include "leaders/SuperWorkerView.h"
#include "ui/bars/ProgressableElementUI.h"

/// One active skill of a leader: what it does now, and what the next step costs and adds.
class ActiveSkillInfoUI final : public ProgressableElementUI {
public:
    using ProgressableElementUI::Setup;

    WorkerBoostEffect SkillId() const { return skillBalance->Id(); }
    /// Both must outlive the row.
    void Setup(const ISuperWorkerInfo& leader, const ActiveAbilityInfo& skill);

private:
    void Describe(Engine::Fields& fields) override;
    void SetupActionButton() override;
    void SetupComplete() override;
    void SetupInProgress() override;
    void SetupFillBar(float current, float max) override;

    float CurrentBonus() const { return skillBalance->GetUpgradeBonus(upgradeCount); }
    int NextCost() const { return skillBalance->GetUpgradeCost(upgradeCount + 1); }
    void ShowOffer(bool hasOffer);
    void PromptUpgradeSkill();
    void UpgradeSkill();

    Engine::Ref<Engine::SceneObject> statIncreaseIcon;
    Engine::Ref<Engine::Label> upgradeCostText;
    Engine::Ref<Engine::Label> nextBonusText;

    const ISuperWorkerInfo* superWorker = nullptr;
    const ActiveAbilityInfo* skillBalance = nullptr;
    int upgradeCount = 0;
};
