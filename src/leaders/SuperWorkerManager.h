#pragma once

#include "leaders/SuperWorker.h"

/// The session's registry of the leaders that the player owns. It gathers their events, and pays out the cards that a
/// leader can no longer use in hard currency.
class SuperWorkerManager final : public Engine::Tracked {
public:
    /// The move of the leader who made room, then that of the one who was assigned.
    Engine::Event<const SuperWorkerChange&, const SuperWorkerChange&> OnSuperWorkerChanged;
    Engine::Event<SuperWorker&, WorkerBoostEffect> OnSuperWorkerSkillUpgraded;
    Engine::Event<SuperWorker&> OnSuperWorkerUpgraded;
    /// A leader has gained cards, or spent them on a level.
    Engine::Event<SuperWorker&> OnCardsChanged;
    Engine::Event<SuperWorker&> OnSuperWorkerBoostTriggered;
    Engine::Event<SuperWorker&> OnSuperWorkerBoostStart;
    Engine::Event<SuperWorker&> OnSuperWorkerBoostEnd;

    /// The hard currency for those of the `earnedCount` latest cards that go beyond what the highest level needs.
    static int GetExceedingCardReward(int cardsToMaxLevel, int currentCardAmount, int earnedCount);
    static int GetExceedingCardReward(const SuperWorker& superWorker, int earnedCount);

    /// Needs the session's player.
    SuperWorkerManager();

    /// Reads the leaders from the inventory; needs the balance tables.
    void Initialize();
    void Dispose();

    /// Unlocked or not, but without the default leader.
    std::vector<Engine::Ref<SuperWorker>> AllSuperWorkers() const;
    SuperWorker& DefaultWorker();
    /// Null for a leader of whom the player has no card.
    Engine::Ref<SuperWorker> TryGetSuperWorker(std::string_view superWorkerId);
    /// Throws std::out_of_range for such a leader.
    SuperWorker& GetSuperWorker(std::string_view superWorkerId);
    SuperWorker& GetSuperWorker(HangarId hangarId);

    void ChangeHangar(std::string_view workerId, HangarId targetHangar);
    void RemoveFromCurrentHangar(std::string_view workerId);

private:
    void Register(const SuperWorkerItemReference& item);
    void OnSuperWorkerObtained(const SuperWorkerItemReference& item, int count);
    static void RewardExceedingCards(const SuperWorker& superWorker, int earnedCount);

    std::vector<std::unique_ptr<SuperWorker>> superWorkers;
    std::unique_ptr<SuperWorker> defaultWorker;
    bool isInitialized = false;
};
