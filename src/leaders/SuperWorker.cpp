/*
 * Joins a leader's saved item with the balance of its current level, which is looked up anew at
 * each use and so follows the level at once. Upgrades check and charge first, then change the
 * saved state, and raise their events last, so that listeners read the new values. An assignment
 * is a swap of two leaders, with the default leader filling in for an empty place.
 */
#include "leaders/SuperWorker.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "leaders/LeaderBalances.h"
#include "leaders/SuperWorkerManager.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "services/analytics/AnalyticsManager.h"

SuperWorker& SuperWorker::DefaultWorker() {
    return GameSession::Current()->SuperWorkerManager().DefaultWorker();
}

// The passive modifiers read Balance() while they are being built, so the model must be declared
// before them, and a leader whose level has no balance cannot be constructed. The skill list is
// still null until the body runs.
SuperWorker::SuperWorker(SuperWorkerItemReference savedState)
    : model(std::move(savedState)), passiveBoostManager(*this), boostManager(*this, model) {
    InitializeActiveSkills();
}

HangarId SuperWorker::Planet() const {
    return Balance().HangarId();
}

WorkerBoostEffect SuperWorker::MainActiveSkill() const {
    return Balance().MainActiveSkill();
}

void SuperWorker::SetCurrentCardAmount(int cards) {
    // The item keeps cards as an unsigned 32-bit number, in which -1 would become 4294967295.
    if (cards < 0) {
        throw std::invalid_argument("Current card amount can't be lower than 0");
    }
    model.SetCurrentCardAmount(cards);
}

int SuperWorker::GoalCardAmount() const {
    return Balance().CardUpgradeCost();
}

bool SuperWorker::HasCardsForNextLevel() const {
    return Level() < Balance().MaxLevel() && CurrentCardAmount() >= GoalCardAmount();
}

const SuperWorkerBalance& SuperWorker::Balance() const {
    return LeaderBalances::At(Id(), Level());
}

SuperWorkerTeam& SuperWorker::Team() const {
    return BalanceDatabase::Instance().GetSuperWorkerTeam(Balance().TeamId());
}

bool SuperWorker::Upgrade() {
    // Both costs are read before the level changes, as Balance() would then give those of the next
    // one. With 12 cards and a cost of 10, the leader gains a level and keeps 2 cards.
    const int cards = GoalCardAmount();
    const int price = Balance().CurrencyUpgradeCost();
    // The cards are checked first, so the wallet is not charged for an upgrade that cannot happen.
    if (!HasCardsForNextLevel() || !GameSession::Current()->Player().HardCurrencyWallet().SpendSilent(price)) {
        return false;
    }
    AnalyticsManager::HardCurrencySpent(HardCurrencySpentSource::LeaderUpgrade, price);
    model.SetLevel(Level() + 1);
    SetCurrentCardAmount(CurrentCardAmount() - cards);
    OnUpgrade.Raise();
    return true;
}

void SuperWorker::UpgradeSkill(WorkerBoostEffect id, int amount) {
    // A skill trained twice asks for the price of step 3. A skill missing from the balance throws
    // here, before anything is paid.
    const int price = LeaderBalances::Active(Balance(), id).GetUpgradeCost(activeSkills->UpgradeCountOf(id) + 1);
    if (!GameSession::Current()->Player().SkillCurrencyWallet().Spend(price)) {
        return;
    }
    activeSkills->Upgrade(id, amount);
    OnSkillUpgrade.Raise(id);
    AnalyticsManager::LeaderSkillUpgrade(Id(), id, activeSkills->UpgradeCountOf(id), price);
}

void SuperWorker::ChangeHangar(HangarId targetHangar) {
    SuperWorker& displaced = targetHangar == HangarId::Invalid
                                 ? DefaultWorker()
                                 : GameSession::Current()->SuperWorkerManager().GetSuperWorker(targetHangar);
    // Both moves are recorded before either is made, since SendTo() changes CurrentHangar(). If A
    // goes from hangar 1 to hangar 2, where B stands, B's move is 2 to 1 and A's is 1 to 2. If A
    // goes to the bench instead, the default leader takes over hangar 1.
    const SuperWorkerChange removed{displaced, targetHangar, CurrentHangar()};
    const SuperWorkerChange added{*this, CurrentHangar(), targetHangar};

    displaced.SendTo(removed.to);
    SendTo(added.to);
    OnHangarChange.Raise(removed, added);

    // A swap can bring either leader into the hangar on screen, perhaps in the middle of its boost.
    if (const auto onScreen = SpaceCenterSession::Current()) {
        if (const auto arrival = LeaderArrivingAt(onScreen->Id(), removed, added)) {
            arrival->OnStartInSpaceCenter();
        }
    }
}

std::string SuperWorker::ToString() const {
    return fmt::format("Id={}, Count={}", Id(), IsDefault() ? "Default" : std::to_string(CurrentCardAmount()));
}

void SuperWorker::InitializeActiveSkills() {
    const std::shared_ptr<SkillUpgradeInfoList> saved = model.ActiveSkills();
    activeSkills = saved ? saved : std::make_shared<SkillUpgradeInfoList>();
    // The owner must be set before the first Upgrade(), which copies it into the new entry.
    activeSkills->Setup(Id());
    if (!saved && !IsDefault()) {
        // UpgradeSkill() later changes this list without storing it again, so it relies on the
        // model holding the same shared list. The default leader is left out because its model
        // refuses writes.
        model.SetActiveSkills(activeSkills);
        activeSkills->Upgrade(MainActiveSkill(), 1);
    }
}

void SuperWorker::SendTo(HangarId target) {
    // The bench has no game info to update. The default leader's place is not saved, so it can
    // stand in several hangars at once.
    if (target != HangarId::Invalid) {
        GameSession::Current()->GameInfoCache().Get(target)->SetSuperWorker(*this);
    }
    if (!IsDefault()) {
        model.SetCurrentHangar(target);
    }
}
