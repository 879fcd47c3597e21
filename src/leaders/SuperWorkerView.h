#pragma once

#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerCatalog.h"

/// One leader as the screens read it, also one of whom the player has no card yet: that one has level 0 and no hangar.
/// It keeps no state of its own, so what it tells is always up to date.
class SuperWorkerView {
public:
    static const SuperWorkerView& DefaultSuperWorkerView();

    static bool IsAssigned(const SuperWorkerView& info) { return info.CurrentHangar() != ::HangarId::Invalid; }
    static bool IsUnassigned(const SuperWorkerView& info) { return info.IsUnlocked() && !IsAssigned(info); }
    /// Owned and within reach, but not unlocked yet.
    static bool IsLocked(const SuperWorkerView& info);
    /// The player has not come to the leader's home hangar yet.
    static bool IsUnavailable(const SuperWorkerView& info);
    static bool IsUnavailable(const SuperWorker& superWorker);

    explicit SuperWorkerView(const SuperWorkerCatalogItem& item) : catalogItem(&item) {}
    explicit SuperWorkerView(const SuperWorker& superWorker);

    const std::string& Id() const { return catalogItem->itemId; }
    const std::string& Name() const { return catalogItem->displayName; }
    Tier Rarity() const { return catalogItem->Rarity(); }
    bool IsDefault() const { return catalogItem->IsDefaultWorker(); }
    const Engine::Sprite* Portrait() const;
    const Engine::Sprite* BigPortrait() const;
    /// The hangar that the leader comes from.
    ::HangarId HangarId() const;
    const SuperWorkerTeam& WorkerTeam() const;

    /// Null while the player has no card of this leader.
    Engine::Ref<SuperWorker> ActiveWorker() const;
    int Level() const;
    bool IsUnlocked() const { return Level() > 0; }
    bool IsMaxLevel() const;
    bool IsNew() const;
    ::HangarId CurrentHangar() const;
    const SuperWorkerBalance& CurrentBalance() const;
    /// Null at the highest level.
    const SuperWorkerBalance* NextBalance() const;

    int CurrentCardAmount() const;
    /// Without the cards that even the highest level has no use for.
    int CurrentCardAmountCapped() const { return std::min(CurrentCardAmount(), MaxCardAmount()); }
    int GoalCardAmount() const;
    int MaxCardAmount() const;
    int CurrencyUpgradeCost() const;
    /// Whether the cards reach the goal.
    bool IsComplete() const { return CurrentCardAmount() >= GoalCardAmount(); }
    bool IsReadyToUpgrade() const { return IsComplete() && !IsMaxLevel(); }

    /// A locked leader shows those that unlocking would bring.
    SuperWorkerHangarModifiers PassiveModifiers() const;
    SuperWorkerHangarModifiers NextPassiveModifiers() const { return SuperWorkerHangarModifiers(NextBalance()); }
    /// Null while the leader is locked.
    const SkillUpgradeInfoList* ActiveSkills() const;

    std::string ToString() const;

private:
    const SuperWorkerCatalogItem* catalogItem;
};

using ISuperWorkerInfo = SuperWorkerView;
