/*
 * Chooses a card template by the class of the item behind an inventory instance and makes cards
 * from it. RewardCardDatabase settles the kind; CardContainer keeps one full card for each kind
 * but makes resumed cards afresh.
 */
#include "inventory/opening/CardContainer.h"

#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"

ENGINE_REGISTER(RewardCardDatabase);
ENGINE_REGISTER(CardContainer);

void RewardCardDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("fullCard", fullCard);
    fields("resumedCard", resumedCard);
}

void RewardCardDatabase::Describe(Engine::Fields& fields) {
    fields("superWorkerCard", superWorkerCard);
    fields("batteryCard", batteryCard);
}

const RewardCardDatabaseEntry& RewardCardDatabase::EntryFor(const std::string& itemInstanceId) const {
    // The instance id leads to the item id, and that to the definition, so a prize must be in the
    // inventory before its card is asked for.
    const CatalogItem& item =
        CatalogDatabase::Instance().GetCatalogItem(Inventory::Current().GetByInstanceId(itemInstanceId)->itemId);
    if (item.itemClass == ItemClasses::SuperWorker) {
        return superWorkerCard;
    }
    if (item.itemClass == ItemClasses::IncomeBoost) {
        return batteryCard;
    }
    throw Engine::InvalidOperation("There is no reward card for " + item.itemId);
}

Engine::Ref<RewardCard> CardContainer::GetFullCard(const std::string& itemInstanceId) {
    const RewardCardDatabaseEntry& kind = cardDatabase->EntryFor(itemInstanceId);
    // A first request inserts a null entry, which is filled below through the reference. The key
    // is the address of the database's entry, so two different leaders share one card, and the
    // caller has to set it up anew for each prize.
    Engine::Ref<RewardCard>& card = fullCards[&kind];
    if (!card) {
        card = kind.fullCard.Instantiate(&Object(), Engine::Start::Inactive);
    }
    return card;
}

Engine::Ref<RewardCard> CardContainer::GetResumedCard(const std::string& itemInstanceId) {
    return cardDatabase->EntryFor(itemInstanceId).resumedCard.Instantiate(&Object());
}

void CardContainer::SetChildrenActive(bool active) {
    // Without the inactive ones, cards that were hidden here could not be shown again.
    for (const auto& card : GetAllInChildren<RewardCard>(Engine::Search::IncludeInactive)) {
        card->SetActive(active);
    }
}
