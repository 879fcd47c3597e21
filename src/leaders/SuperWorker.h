#pragma once

#include "leaders/SkillUpgradeInfo.h"
#include "leaders/SuperWorkerBoostManager.h"
#include "leaders/SuperWorkerChange.h"
#include "leaders/SuperWorkerHangarModifiers.h"
#include "leaders/SuperWorkerItemReference.h"

class SuperWorkerBalance;
class SuperWorkerTeam;

/// One leader that the player owns, or the default one that stands in wherever none is assigned. It joins the saved
/// item with the balance of its level, and carries what the player does with a leader: level up, train, assign.
class SuperWorker final : public Engine::Tracked {
public:
    static constexpr std::string_view DEFAULT_ID = SuperWorkerItemReference::DefaultId;

    Engine::Event<> OnUpgrade;
    Engine::Event<WorkerBoostEffect> OnSkillUpgrade;
    /// The move of the leader who made room, then this leader's own.
    Engine::Event<const SuperWorkerChange&, const SuperWorkerChange&> OnHangarChange;

    /// That of the running session.
    static SuperWorker& DefaultWorker();

    explicit SuperWorker(SuperWorkerItemReference savedState);
    SuperWorker(const SuperWorker&) = delete;
    SuperWorker& operator=(const SuperWorker&) = delete;

    std::string Id() const { return model.Id(); }
    int Level() const { return model.Level(); }
    bool Unlocked() const { return Level() > 0; }
    bool IsDefault() const { return model.IsDefault(); }
    HangarId CurrentHangar() const { return model.CurrentHangar(); }
    /// The hangar that the leader comes from.
    HangarId Planet() const;
    WorkerBoostEffect MainActiveSkill() const;
    /// Empty for the default leader.
    const SkillUpgradeInfoList& ActiveSkills() const { return *activeSkills; }

    int CurrentCardAmount() const { return model.CurrentCardAmount(); }
    void SetCurrentCardAmount(int cards);
    int GoalCardAmount() const;
    /// Whether there is a next level and the cards for it, whatever the wallet holds.
    bool HasCardsForNextLevel() const;
    bool IsNew() const { return model.IsNew(); }
    void SetIsNew(bool isNew) { model.SetIsNew(isNew); }

    const SuperWorkerBalance& Balance() const;
    SuperWorkerTeam& Team() const;
    SuperWorkerBoostManager& BoostManager() { return boostManager; }
    SuperWorkerHangarModifiers& PassiveBoostManager() { return passiveBoostManager; }
    const SuperWorkerItemReference& GetPersistence() const { return model; }

    /// Buys the next level with cards and hard currency; the first one unlocks the leader. Changes nothing on failure.
    bool Upgrade();
    /// Pays the next step's price in skill currency.
    void UpgradeSkill(WorkerBoostEffect id, int amount);

    /// The leader who is there takes this one's former place.
    void ChangeHangar(HangarId targetHangar);
    void RemoveFromCurrentHangar() { ChangeHangar(HangarId::Invalid); }
    void OnStartInSpaceCenter() { boostManager.OnStartInSpaceCenter(); }

    std::string ToString() const;

private:
    void InitializeActiveSkills();
    void SendTo(HangarId target);

    SuperWorkerItemReference model;
    std::shared_ptr<SkillUpgradeInfoList> activeSkills;
    SuperWorkerHangarModifiers passiveBoostManager;
    SuperWorkerBoostManager boostManager;
};
