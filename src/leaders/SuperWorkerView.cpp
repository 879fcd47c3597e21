/*
 * Answers the screens' questions about one leader by joining its catalog item with the player's
 * SuperWorker and a balance row. ActiveWorker looks the leader up by id at each call, and Level
 * turns a missing one into 0. That level selects the row in CurrentBalance, from which the home
 * hangar, the team, the card goals and the costs are read. Those getters therefore serve leaders
 * without cards too, but they need a current GameSession.
 */
#include "leaders/SuperWorkerView.h"

#include "app/GameSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "leaders/LeaderBalances.h"
#include "leaders/SuperWorkerManager.h"

const SuperWorkerView& SuperWorkerView::DefaultSuperWorkerView() {
    // Made at the first call and then shared. It can be kept, since a view holds only a pointer to
    // the catalog item.
    static const SuperWorkerView view(SuperWorkerCatalog::Instance().FindSuperWorker(SuperWorker::DEFAULT_ID));
    return view;
}

bool SuperWorkerView::IsLocked(const SuperWorkerView& info) {
    // A leader without a single card is neither locked nor unlocked by this test: ActiveWorker is
    // null, so the result is false.
    return info.ActiveWorker() && !info.IsUnlocked() && !IsUnavailable(info);
}

bool SuperWorkerView::IsUnavailable(const SuperWorkerView& info) {
    // Judged by the home hangar, not by the one where the leader is assigned now.
    return !GameSession::Current()->CanTransitionToHangar(info.HangarId());
}

bool SuperWorkerView::IsUnavailable(const SuperWorker& superWorker) {
    return IsUnavailable(SuperWorkerView(superWorker));
}

// Only the id is taken over; the view does not hold on to the SuperWorker passed in.
SuperWorkerView::SuperWorkerView(const SuperWorker& superWorker)
    : SuperWorkerView(SuperWorkerCatalog::Instance().FindSuperWorker(superWorker.Id())) {}

const Engine::Sprite* SuperWorkerView::Portrait() const {
    return SuperWorkerPortraitDatabase::Instance().GetSmallPortrait(Id());
}

const Engine::Sprite* SuperWorkerView::BigPortrait() const {
    return SuperWorkerPortraitDatabase::Instance().GetBigPortrait(Id());
}

HangarId SuperWorkerView::HangarId() const {
    return CurrentBalance().HangarId();
}

const SuperWorkerTeam& SuperWorkerView::WorkerTeam() const {
    return BalanceDatabase::Instance().GetSuperWorkerTeam(CurrentBalance().TeamId());
}

Engine::Ref<SuperWorker> SuperWorkerView::ActiveWorker() const {
    return GameSession::Current()->SuperWorkerManager().TryGetSuperWorker(Id());
}

int SuperWorkerView::Level() const {
    const auto leader = ActiveWorker();
    return leader ? leader->Level() : 0;
}

bool SuperWorkerView::IsMaxLevel() const {
    return Level() >= CurrentBalance().MaxLevel();
}

bool SuperWorkerView::IsNew() const {
    const auto leader = ActiveWorker();
    return leader && leader->IsNew();
}

HangarId SuperWorkerView::CurrentHangar() const {
    const auto leader = ActiveWorker();
    // The leading `::` is needed because the method HangarId hides the type of that name inside
    // the class.
    return leader ? leader->CurrentHangar() : ::HangarId::Invalid;
}

const SuperWorkerBalance& SuperWorkerView::CurrentBalance() const {
    return LeaderBalances::At(Id(), Level());
}

const SuperWorkerBalance* SuperWorkerView::NextBalance() const {
    // At level 0 this asks for level 1, the row that unlocking would bring.
    return BalanceDatabase::Instance().GetSuperWorkerBalance(Id(), Level() + 1);
}

int SuperWorkerView::CurrentCardAmount() const {
    const auto leader = ActiveWorker();
    return leader ? leader->CurrentCardAmount() : 0;
}

int SuperWorkerView::GoalCardAmount() const {
    return CurrentBalance().CardUpgradeCost();
}

int SuperWorkerView::MaxCardAmount() const {
    return CurrentBalance().CardsRequiredToMaxLevel();
}

int SuperWorkerView::CurrencyUpgradeCost() const {
    return CurrentBalance().CurrencyUpgradeCost();
}

SuperWorkerHangarModifiers SuperWorkerView::PassiveModifiers() const {
    return SuperWorkerHangarModifiers(IsUnlocked() ? &CurrentBalance() : NextBalance());
}

const SkillUpgradeInfoList* SuperWorkerView::ActiveSkills() const {
    // The dereference relies on IsUnlocked: a level above 0 means that ActiveWorker is not null.
    return IsUnlocked() ? &ActiveWorker()->ActiveSkills() : nullptr;
}

std::string SuperWorkerView::ToString() const {
    return fmt::format("Id:{} Name:{} Level:{} CurrentCardAmount:{} GoalCardAmount:{} CurrentHangar:{} HangarId:{}",
                       Id(), Name(), Level(), CurrentCardAmount(), GoalCardAmount(), CurrentHangar(), HangarId());
}
