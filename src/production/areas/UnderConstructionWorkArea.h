#pragma once

#include "gamedata/ids/ResearchId.h"
#include "production/areas/BaseWorkArea.h"
#include "production/wallets/SourcePosition.h"

class GameBalance;

/// The rocket's payload, waiting to be bought for coins or star credits. It stands among the floors as a work area,
/// but has no benches, workers or balance row, and the level takes it away during its own purchase.
class UnderConstructionWorkArea final : public BaseWorkArea {
public:
    Engine::Event<> OnUpgradeCostChanged;

    void Setup(Floor& floor) override;

    ::Workstation Workstation() const override { return ::Workstation::Platform; }
    bool IsPayload() const override { return true; }
    int WorkerCount() const override { return 1; }
    const IWorkAreaBalance* GetBalance(int) const override { return nullptr; }

    Number UpgradeCost() const override { return upgradeCost; }
    Number GetUpgradeCost(int) override { return upgradeCost; }
    int HardCurrencyCost() const { return hardCurrencyCost; }
    int MaxUpgradeAmount() override { return 0; }

    /// Buys the payload for coins, whatever the amount.
    bool UpgradeFloor(int levels) override;
    bool UpgradeFloorHardCurrency(SourcePosition position);

private:
    float UpgradeCostResearchMultiplier() const override { return 1; }

    void UpdateCost(ResearchId researchId);
    void OnPurchase();

    const GameBalance* gameBalance = nullptr;
    Number upgradeCost;
    int hardCurrencyCost = 0;
};
