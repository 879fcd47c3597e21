#pragma once

#include "engine/scene/Template.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "gamedata/balance/WorkAreaBalance.h"
#include "gamedata/ids/Workstation.h"
#include "production/hangar/Floor.h"

namespace Engine {
class Label;
}
class HangarModifiersManager;
class WorkAreaBoost;
class WorkAreaBoostManager;
class WorkAreaMaxUpgradeHandler;
class WorkAreaUI;
class WorkBench;
class Worker;

/// One station of a hangar's production chain, bound to its saved floor. It sells the two purchases of the core loop,
/// its unlock and its levels, and writes every change of its benches into the record at once.
class BaseWorkArea : public Engine::Component {
public:
    Engine::Event<> OnUnlock;
    /// Carries the levels gained; also raised with 0 at set-up.
    Engine::Event<int> OnLevelUpgrade;
    Engine::Event<> OnWorkCycleCompleted;
    Engine::Event<Number> OnSourceWorkBenchValueChange;
    Engine::Event<::Workstation> OnWorkBenchDepleted;
    Engine::Event<Worker&> OnWorkerCreated;
    Engine::Event<> OnWorkersCleared;
    Engine::Event<> OnWorkAreaDestroy;

    BaseWorkArea();
    ~BaseWorkArea() override;

    /// The record must outlive the area.
    virtual void Setup(Floor& floor);

    virtual ::Workstation Workstation() const = 0;
    virtual bool IsPayload() const { return false; }
    Floor& FloorData() const;
    int Level() const { return FloorData().level; }
    int FloorNumber() const { return FloorData().floorNumber; }
    bool IsLocked() const { return FloorData().locked; }
    static HangarId CurrentHangar();

    /// The row of the current level. The payload area has none, and throws.
    const IWorkAreaBalance& WorkAreaBalance() const;
    virtual const IWorkAreaBalance* GetBalance(int level) const = 0;
    bool IsMaxLevel() const { return Level() >= WorkAreaBalance().MaxLevel(); }
    int SlotsCount() const { return WorkAreaBalance().WorkerCount(); }
    int FreeSlotsCount() const { return SlotsCount() - WorkerCount(); }

    bool WorkerSlotAvailable() const { return FreeSlotsCount() > 0; }
    HangarModifiersManager& HangarResearchInfo() const { return *hangarResearchInfo; }
    HangarModifiersManager& GlobalResearchInfo() const { return *globalResearchInfo; }
    ::WorkAreaBoostManager& WorkAreaBoostManager() const;
    const ::WorkAreaBoost& WorkAreaBoost() const;

    Engine::Ref<WorkBench> WorkBenchSource() const { return workBenchSource; }
    Engine::Ref<WorkBench> WorkBenchSink() const { return workBenchSink; }
    /// For an area that draws on another's bench. Call it before Setup().
    void SetWorkBenchSource(Engine::Ref<WorkBench> bench) { workBenchSource = bench; }

    virtual std::span<const Engine::Ref<Worker>> Workers() const { return {}; }
    virtual int WorkerCount() const { return static_cast<int>(Workers().size()); }
    /// The crew once the area stands at that level: a level hires up to its row's crew and never sends anyone home.
    int WorkerCountAt(int level) const { return std::max(WorkerCount(), GetBalance(level)->WorkerCount()); }
    /// While this is on, workers start again by themselves.
    bool AutoWork() const { return autoWork; }
    void SetAutoWork(bool on) { autoWork = on; }
    void StopWork();
    void MakeWorkersWork();

    const Number& UnlockCost() const { return unlockCost; }
    void OverrideUnlockCost(const Number& cost) { unlockCost = cost; }
    /// Whether the area is unlocked afterwards.
    virtual bool Unlock();

    virtual Number UpgradeCost() const { return GetLevelUpgradeCost(Level() + 1); }
    /// The price of going from this level to the next, with all discounts.
    Number GetLevelUpgradeCost(int level) const;
    /// The price of the next so many levels.
    virtual Number GetUpgradeCost(int levelAmount);
    /// How many levels the coins in hand would buy.
    virtual int MaxUpgradeAmount();
    /// The star credits of every milestone above the current level, up to the target.
    int GetHardCurrencyRewardAmount(int targetLevel) const;
    /// Buys levels, as many as are left at most. A negative amount takes levels away for nothing.
    virtual bool UpgradeFloor(int levels);

    const Engine::Prototype<WorkAreaUI>& WorkAreaUITemplate() const { return workAreaUITemplate; }
    Engine::Ref<Engine::SceneObject> UiPivotAreaUpgrade() const { return uiPivotAreaUpgrade; }
    Engine::Ref<Engine::SceneObject> ConstructionParticlesPivot() const { return constructionParticlesPivot; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnRemove() override;

    virtual float UpgradeCostResearchMultiplier() const = 0;
    /// Takes the record and the modifiers, which is all that an area without benches needs.
    void Bind(Floor& floor);
    Engine::Ref<Engine::Label> FloorNumberText() const { return floorNumberText; }

private:
    void HandleSourceChange(Number load);
    void HandleSinkChange(Number load);
    void ResumeAutoWork();
    void ApplyHardCurrencyBonus(int targetLevel);

    Engine::Prototype<WorkAreaUI> workAreaUITemplate;
    Engine::Ref<WorkBench> workBenchSource;
    Engine::Ref<WorkBench> workBenchSink;
    Engine::Ref<Engine::SceneObject> uiPivotAreaUpgrade;
    Engine::Ref<Engine::SceneObject> constructionParticlesPivot;
    Engine::Ref<Engine::Label> floorNumberText;

    Floor* floorData = nullptr;
    const IWorkAreaBalance* workAreaBalance = nullptr;
    Engine::Ref<HangarModifiersManager> hangarResearchInfo;
    Engine::Ref<HangarModifiersManager> globalResearchInfo;
    std::unique_ptr<::WorkAreaBoostManager> boostManager;
    std::unique_ptr<WorkAreaMaxUpgradeHandler> maxUpgradeHandler;
    Number unlockCost;
    bool autoWork = true;
};

namespace WorkstationExtensionMethods {
/// The title of a kind of area. The platform's is a pattern that takes the floor's number.
std::string ToLocalizedString(Workstation workstation);
} // namespace WorkstationExtensionMethods
