/*
 * Owns the player's SuperWorker objects and relays their events, so that listeners can subscribe
 * once here instead of to each leader. The constructor subscribes to the inventory, and Initialize
 * then registers the leaders already owned. After that, newly obtained cards either create a
 * leader or are paid out as far as they exceed the need. Lookups by id go through
 * TryGetSuperWorker, while the lookup by hangar asks the session's game info.
 */
#include "leaders/SuperWorkerManager.h"

#include "app/GameSession.h"
#include "gamedata/Settings.h"
#include "gamedata/leaders/SuperWorkerBalance.h"
#include "inventory/Inventory.h"
#include "leaders/SuperWorkerCatalog.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "store/piggybank/PiggyBankManager.h"

// `currentCardAmount` must already include the earned cards. With 100 cards needed and 10 earned,
// a total of 105 gives 5 exceeding cards, and a total of 90 gives 0. A total of 130 gives 10 and
// not 30, because the other 20 were in excess before this gain.
int SuperWorkerManager::GetExceedingCardReward(int cardsToMaxLevel, int currentCardAmount, int earnedCount) {
    const int exceeding = std::min(std::max(currentCardAmount - cardsToMaxLevel, 0), earnedCount);
    return exceeding * Settings::SuperWorkerSettings::HARD_CURRENCY_PER_EXCEEDING_CARD;
}

int SuperWorkerManager::GetExceedingCardReward(const SuperWorker& superWorker, int earnedCount) {
    return GetExceedingCardReward(superWorker.Balance().CardsRequiredToMaxLevel(), superWorker.CurrentCardAmount(),
                                  earnedCount);
}

SuperWorkerManager::SuperWorkerManager() {
    Inventory::Current().OnSuperWorkersObtained.Add(this, &SuperWorkerManager::OnSuperWorkerObtained);
}

void SuperWorkerManager::Initialize() {
    // TryGetSuperWorker also finds the default leader, so an item with the default id is passed
    // over and never enters `superWorkers`.
    for (const SuperWorkerItemReference& item : Inventory::Current().SuperWorkers()) {
        // Such an item stays in the save, unused: it is no reason to refuse the whole game.
        if (!SuperWorkerCatalog::Instance().AllWorkers().contains(item.Id()) || TryGetSuperWorker(item.Id())) {
            Engine::Log::Warning("Passed over an unknown or repeated item of the leader {}.", item.Id());
        } else {
            Register(item);
        }
    }
    // OnSuperWorkerObtained ignores whatever arrives before this point.
    isInitialized = true;
}

void SuperWorkerManager::Dispose() {
    if (GameSession::Current()) {
        Inventory::Current().OnSuperWorkersObtained.RemoveAll(this);
    }
}

std::vector<Engine::Ref<SuperWorker>> SuperWorkerManager::AllSuperWorkers() const {
    std::vector<Engine::Ref<SuperWorker>> all;
    std::ranges::transform(superWorkers, std::back_inserter(all), &std::unique_ptr<SuperWorker>::get);
    return all;
}

SuperWorker& SuperWorkerManager::DefaultWorker() {
    // Made late, because the registry exists before the balance tables do.
    if (!defaultWorker) {
        // This leader does not go through Register, so its events are not relayed here.
        defaultWorker = std::make_unique<SuperWorker>(SuperWorkerItemReference());
    }
    return *defaultWorker;
}

Engine::Ref<SuperWorker> SuperWorkerManager::TryGetSuperWorker(std::string_view superWorkerId) {
    // Checked first, because the default leader has a field of its own and a search of
    // `superWorkers` would miss it.
    if (superWorkerId == SuperWorker::DEFAULT_ID) {
        return DefaultWorker();
    }
    const auto found = std::ranges::find(superWorkers, superWorkerId, &SuperWorker::Id);
    return found != superWorkers.end() ? found->get() : nullptr;
}

SuperWorker& SuperWorkerManager::GetSuperWorker(std::string_view superWorkerId) {
    if (const auto leader = TryGetSuperWorker(superWorkerId)) {
        return *leader;
    }
    throw std::out_of_range(fmt::format("The player does not own the leader {}.", superWorkerId));
}

SuperWorker& SuperWorkerManager::GetSuperWorker(HangarId hangarId) {
    return GameSession::Current()->GameInfoCache().Get(hangarId)->SuperWorker();
}

// An id that the player does not own throws in GetSuperWorker, before any move begins.
void SuperWorkerManager::ChangeHangar(std::string_view workerId, HangarId targetHangar) {
    GetSuperWorker(workerId).ChangeHangar(targetHangar);
}

void SuperWorkerManager::RemoveFromCurrentHangar(std::string_view workerId) {
    GetSuperWorker(workerId).RemoveFromCurrentHangar();
}

void SuperWorkerManager::Register(const SuperWorkerItemReference& item) {
    // Each leader has its own heap allocation, so the reference captured below stays valid when
    // the vector grows.
    SuperWorker& leader = *superWorkers.emplace_back(std::make_unique<SuperWorker>(item));

    // A level is paid for in cards, so one upgrade raises both events, the upgrade first.
    leader.OnUpgrade.Add(this, [this, &leader] {
        OnSuperWorkerUpgraded.Raise(leader);
        OnCardsChanged.Raise(leader);
    });
    leader.OnSkillUpgrade.Add(
        this, [this, &leader](WorkerBoostEffect skill) { OnSuperWorkerSkillUpgraded.Raise(leader, skill); });
    leader.OnHangarChange.Add(this, [this](const SuperWorkerChange& removed, const SuperWorkerChange& added) {
        OnSuperWorkerChanged.Raise(removed, added);
    });

    SuperWorkerBoostManager& timer = leader.BoostManager();
    timer.OnBoostStart.Add(this, [this, &leader] { OnSuperWorkerBoostStart.Raise(leader); });
    timer.OnBoostTriggered.Add(this, [this, &leader] { OnSuperWorkerBoostTriggered.Raise(leader); });
    timer.OnBoostEnd.Add(this, [this, &leader] { OnSuperWorkerBoostEnd.Raise(leader); });
}

void SuperWorkerManager::OnSuperWorkerObtained(const SuperWorkerItemReference& item, int count) {
    if (!isInitialized || item.IsDefault()) {
        return;
    }
    // Only a leader that is already registered can yield a reward; for a new one the count is not
    // used.
    if (const auto known = TryGetSuperWorker(item.Id())) {
        RewardExceedingCards(*known, count);
    } else {
        Register(item);
    }
    // Raised last, when a new leader is already registered and GetSuperWorker can find it.
    OnCardsChanged.Raise(GetSuperWorker(item.Id()));
}

void SuperWorkerManager::RewardExceedingCards(const SuperWorker& superWorker, int earnedCount) {
    if (const int amount = GetExceedingCardReward(superWorker, earnedCount); amount > 0) {
        GameSession::Current()->Player().HardCurrencyWallet().Earn(amount, CurrencyEarnSource::WorkerUpgrade);
        // The piggy bank gets the full amount on top of the wallet's; the sum is not split between
        // them.
        GameSession::Current()->Player().PiggyBank().Earn(amount);
    }
}
