/*
 * Makes a card for each prize, sorts them by rank and reveals them in turn. Setup() must come
 * before Show(), which activates the object, fits the cards to the room and starts dealing.
 */
#include "inventory/opening/ConsolidatedRewards.h"

#include "engine/ui/RectTransform.h"
#include "inventory/opening/CardContainer.h"

ENGINE_REGISTER(ConsolidatedRewards);

void ConsolidatedRewards::Describe(Engine::Fields& fields) {
    fields("cardContainer", cardContainer);
}

void ConsolidatedRewards::Setup(const RewardMap& rewards) {
    for (const auto& [instanceId, count] : rewards) {
        const Engine::Ref<RewardCard> card = cardContainer->GetResumedCard(instanceId);
        card->SetInvisible();
        card->Setup(instanceId, count);
        // Keeps the list in ascending rank, with equals in order of arrival: ranks 2, 1, 2 become
        // 1, 2, 2.
        cards.insert(std::ranges::upper_bound(cards, card->Rank(), {}, &RewardCard::Rank), card);
    }
    // Moving each card to the end in turn puts the child objects in rank order too.
    for (const auto& card : cards) {
        card->Object().SetAsLastSibling();
    }
}

void ConsolidatedRewards::Show() {
    SetActive(true);
    ScaleToFit();
    StartRoutine(DealCards());
}

void ConsolidatedRewards::ScaleToFit() {
    // Brings the layout up to date first, since the heights read below depend on it.
    Engine::RectTransform::UpdateLayouts();
    const float room = Get<Engine::RectTransform>()->Height();
    const float needed = cardContainer->Get<Engine::RectTransform>()->Height();
    // Three cards fill a row; fewer have room to be larger.
    const float largest = cards.size() < 3 ? 1.45f : 1;
    // With a room of 600, two cards that need 400 take the full 1.45, as 580 fits; if they need
    // 500, 725 is too much and the scale is 600 / 500 = 1.2.
    cardContainer->Object().SetLocalScale(Engine::Vec3(needed * largest > room ? room / needed : largest));
}

Engine::Routine ConsolidatedRewards::DealCards() {
    // The loop is suspended between cards, so Setup() must not insert into the list meanwhile.
    for (const auto& card : cards) {
        card->ShowResumed();
        co_await Engine::Seconds(BASE_INTERVAL);
    }
}
