/*
 * Builds the leader cards once and sorts them into three containers at each Setup. After that,
 * single cards are refreshed when their leader's cards or assignment change, and the selected ones
 * when the page moves to another hangar. Selecting a card comes back here as an event that folds
 * the cards. Lookups go by leader id and tolerate an id without a card.
 */
#include "leaders/collection/WorkerCardCollectionUI.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorkerManager.h"
#include "universe/screens/LockedRegionUI.h"

ENGINE_REGISTER(WorkerCardCollectionUI);

Engine::Ref<WorkerCollectionCard> WorkerCardCollectionUI::CardOf(std::string_view workerId) const {
    const auto found =
        std::ranges::find(workerCards, workerId, [](const auto& card) { return card->WorkerInfo().Id(); });
    return found != workerCards.end() ? *found : nullptr;
}

void WorkerCardCollectionUI::Setup() {
    using Engine::Localization::Translate;
    SelfContainedUI::Setup();
    // Later setups keep the existing cards and just regroup them; creating them again would double
    // both the cards and their subscriptions.
    if (workerCards.empty()) {
        CreateCards();
    }

    const HangarId nextHangar = GameSession::Current()->NextHangar().value_or(GameSession::Current()->HighestHangar());
    nextPlanetRegion->Setup(
        Engine::Format(Translate("Main/collection_region_lock"), HangarIdExtensions::ToLocalizedName(nextHangar)));
    lockedRegion->Setup(Translate("Main/collection_leaders_undiscovered"));

    for (const auto& card : workerCards) {
        // The group is worked out afresh each time, because progress in the game can move a leader
        // from one region to another.
        card->Object().SetParent(&ParentFor(card->WorkerInfo(), nextHangar), Engine::Keep::Local);
        // Moving each card to the end in turn gives every container the order of workerCards,
        // whatever order the children had before. For cards A, B, C with B in another region, A
        // still comes before C.
        card->Object().SetAsLastSibling();
        card->UpdateCard();
    }
    // Counted after the loop above, when the cards have their new parents; a region left empty is
    // hidden along with its heading.
    for (const auto& region : {nextPlanetRegion, lockedRegion}) {
        region->SetActive(region->CardContainer()->ChildCount() > 0);
    }
}

void WorkerCardCollectionUI::DeselectAll() {
    for (const auto& card : workerCards) {
        card->DeselectCard();
    }
}

void WorkerCardCollectionUI::UpdateSelected() {
    for (const auto& card : workerCards) {
        // A change of hangar concerns the card that is selected, so the others are not redrawn.
        if (card->IsCurrentStateSelected()) {
            card->UpdateCard();
        }
    }
}

void WorkerCardCollectionUI::UpdateWorkerCard(std::string_view workerId) {
    // An id without a card is skipped, so callers may pass on a leader that the collection doesn't
    // list.
    if (const auto card = CardOf(workerId)) {
        card->UpdateCard();
    }
}

void WorkerCardCollectionUI::Describe(Engine::Fields& fields) {
    fields("cardTemplate", cardTemplate);
    fields("cardContainer", cardContainer);
    fields("nextPlanetRegion", nextPlanetRegion);
    fields("lockedRegion", lockedRegion);
}

void WorkerCardCollectionUI::AddListeners() {
    // Needed before the lambdas are added: a repeated call would otherwise refresh each card
    // several times per change.
    RemoveListeners();
    SuperWorkerManager& leaders = GameSession::Current()->SuperWorkerManager();
    leaders.OnCardsChanged.Add(this, [this](const SuperWorker& leader) { UpdateWorkerCard(leader.Id()); });
    leaders.OnSuperWorkerChanged.Add(this, [this](const SuperWorkerChange& removed, const SuperWorkerChange& added) {
        // A swap alters two leaders, the one who left and the one who came, so both cards are
        // refreshed. Both pointers are dereferenced here and must be set.
        UpdateWorkerCard(removed.superWorker->Id());
        UpdateWorkerCard(added.superWorker->Id());
    });
}

void WorkerCardCollectionUI::RemoveListeners() {
    if (const auto session = GameSession::Current()) {
        session->SuperWorkerManager().OnCardsChanged.RemoveAll(this);
        session->SuperWorkerManager().OnSuperWorkerChanged.RemoveAll(this);
    }
}

void WorkerCardCollectionUI::CreateCards() {
    for (const SuperWorkerView& leader : GameSession::Current()->CollectionCenter()->AllWorkers()) {
        const auto card = cardTemplate.Instantiate(cardContainer);
        card->Object().SetName(leader.Id());
        card->Setup(leader);
        // The sender is among the cards that DeselectAll folds, as the event does not say which
        // card to spare.
        card->OnCardSelected.Add(this, &WorkerCardCollectionUI::DeselectAll);
        workerCards.push_back(card);
    }
}

Engine::SceneObject& WorkerCardCollectionUI::ParentFor(const ISuperWorkerInfo& leader, HangarId nextHangar) const {
    // Tested before availability, so a leader of the next hangar lands in that hangar's region
    // even if it also counts as unavailable.
    if (leader.HangarId() == nextHangar) {
        return *nextPlanetRegion->CardContainer();
    }
    return SuperWorkerView::IsUnavailable(leader) ? *lockedRegion->CardContainer() : *cardContainer;
}
