#pragma once

#include "production/areas/WorkArea.h"

/// Marks decoration that appears only once a kind of work area has been bought.
class UnlockedWorkstationArt final : public Engine::Component {
public:
    ::Workstation Workstation() const { return workstation; }

private:
    void Describe(Engine::Fields& fields) override;

    ::Workstation workstation = ::Workstation::Deliverer;
};

/// The start of the chain: a team that carries load from the truck to the foot of the elevator.
class DelivererWorkArea final : public WorkArea {
public:
    void Setup(Floor& floor) override;
    bool Unlock() override;

    ::Workstation Workstation() const override { return ::Workstation::Deliverer; }
    const IWorkAreaBalance* GetBalance(int level) const override;

private:
    float UpgradeCostResearchMultiplier() const override;
    void PlaceWorker(Worker& worker) override;
    void ShowUnlockedArt(bool show);

    std::vector<Engine::Ref<UnlockedWorkstationArt>> unlockedStateArt;
};
