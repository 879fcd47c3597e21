#pragma once

#include "production/areas/WorkArea.h"

/// An engineer floor, the paying end of the chain. The tower is only as tall as the floors that have been bought.
class EngineerWorkArea final : public WorkArea {
public:
    void Setup(Floor& floor) override;
    bool Unlock() override;

    ::Workstation Workstation() const override { return ::Workstation::Platform; }
    const IWorkAreaBalance* GetBalance(int level) const override;

    Engine::Ref<Engine::SceneObject> ResourcesIndicator() const { return resourcesIndicator; }
    void ShowFloorNumberAndResourcesIndicator(bool show);
    /// For the first floor: shows or hides it together with the tower's base and top.
    void ShowTower(bool show);

private:
    void Describe(Engine::Fields& fields) override;
    float UpgradeCostResearchMultiplier() const override;
    void PlaceWorker(Worker& worker) override;
    Engine::SceneObject& TowerSection() const;

    Engine::Ref<Engine::SceneObject> resourcesIndicator;
};
